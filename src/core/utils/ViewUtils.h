#pragma once

#include "engine/base/Callback.h"
#include "engine/widgets/PointerDispatcher.h"

namespace Engine {
class ScrollView;
}

namespace Utils {

using Engine::IsPointerOverInterface;

// Does nothing without a node.
void MSetActive(Engine::Node* node, bool active);
// Brings an item as near to the list's centre as it goes, over `time` real seconds.
void ScrollTo(Engine::ScrollView& list, const Engine::Node& item, float time, Engine::Callback callback = {});
// The dip of something pressed. It stops the node's other tweens.
void ViewShake(Engine::Node& node);

}  // namespace Utils
