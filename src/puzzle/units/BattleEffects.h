#pragma once

#include <string>

#include "engine/scene/Node.h"

// Shows a pooled effect of the run at a place in the world. Each puts itself away when it has played.
namespace Zumblo::BattleEffects {

// From the effect folder.
Engine::Node& Show(const std::string& name, Engine::Vec2 position);
// From the soldier-skill folder.
Engine::Node& ShowSkill(const std::string& name, Engine::Vec2 position, float scale = 1);

}  // namespace Zumblo::BattleEffects
