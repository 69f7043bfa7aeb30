#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"

// The motions of a dialog. Each puts the children of `root` where they begin, and adds their moves to an
// empty sequence. `rest` is where "Content" ends.
namespace Ui::DialogMotion {

// Hops up over a dimmer, with a little wobble.
void Standard(const Engine::Tween& sequence, Engine::Node& root, Engine::Vec2 rest);
// Slides up over a solid backdrop.
void Page(const Engine::Tween& sequence, Engine::Node& root, Engine::Vec2 rest);
// Rises by half its height, while "PrevBtn" and "NextBtn", if it has them, come in from the sides.
void ListPanel(const Engine::Tween& sequence, Engine::Node& root, Engine::Vec2 rest);
void FadeOut(const Engine::Tween& sequence, Engine::Node& root);

}  // namespace Ui::DialogMotion
