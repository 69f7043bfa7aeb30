/*
 * Converts positions between world, screen and canvas, and samples curved paths.
 */
#include "core/utils/PositionUtils.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

using namespace Engine;

Vec2 Utils::WoldToUiPos(const Node& canvas, Vec2 current) {
    return Camera::WorldToScreen(current) / Screen::Size() * canvas.Size();
}

Vec2 Utils::ConvertLocalPosToWorldPos(const Node& target) {
    const Vec2 centre = target.LocalPosition() + target.LocalRect().Centre();
    // An on-screen node's position is taken as it is; others go through the parent's space.
    return target.GetPlacement().isOnScreen ? centre : target.Parent()->ToWorld(centre);
}

std::vector<Vec2> Utils::CreatePath(Vec2 startTrans, Vec2 endTrans, float height, Vec2 o) {
    constexpr int kPoints = 20;
    // The control point is not reached: halfway it weighs 0.5, so a height of 100 bulges by 50.
    const Vec2 control = (startTrans + endTrans) / 2 + o * height;
    std::vector<Vec2> path;
    for (int k = 1; k <= kPoints; ++k) {
        const float t = static_cast<float>(k) / kPoints;
        path.push_back(startTrans * ((1 - t) * (1 - t)) + control * (2 * t * (1 - t)) + endTrans * (t * t));
    }
    return path;
}
