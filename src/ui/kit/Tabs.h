#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace Ui {

// Makes the first `count` children of `tabs`, which are toggles, click on every change and report the one
// that comes on.
void WireTabs(const Engine::Object& owner, const Engine::Node& tabs, int count,
              const std::function<void(int index)>& select);

}  // namespace Ui
