#pragma once

#include "core/types/SoldierType.h"
#include "engine/base/Ref.h"

namespace Engine {
class Image;
class Label;
class Node;
}  // namespace Engine

namespace Factory::Soldier {

// A soldier's training level and its progress to the next, or the mark that there is none.
struct TrainingBar {
    void Show(SoldierType type) const;

    Engine::Ref<Engine::Label> levelText;
    Engine::Ref<Engine::Image> levelProgress;
    Engine::Ref<Engine::Node> levelMax;
};

}  // namespace Factory::Soldier
