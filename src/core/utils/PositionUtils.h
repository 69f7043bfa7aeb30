#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace Engine {
class Node;
}

namespace Utils {

// Where a point of the world appears on a canvas that fills the screen, from the canvas's centre.
Engine::Vec2 WoldToUiPos(const Engine::Node& canvas, Engine::Vec2 current);
// The world position of the centre of a node's rectangle, whatever its own scale and rotation.
Engine::Vec2 ConvertLocalPosToWorldPos(const Engine::Node& target);
// 20 points of a curve that bulges by `o` times `height`. The start is not among them; the last is the end.
std::vector<Engine::Vec2> CreatePath(Engine::Vec2 startTrans, Engine::Vec2 endTrans, float height,
                                     Engine::Vec2 o);

}  // namespace Utils
