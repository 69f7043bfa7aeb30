/*
 * Connects the camera component to the shared CameraRig, whose current view, blending included,
 * serves both conversions between world and screen.
 */
#include "engine/render/Camera.h"

#include "engine/base/Service.h"
#include "engine/render/CameraRig.h"
#include "engine/scene/Binder.h"

namespace Engine {

void Camera::Bind(Binder& bind) {
    bind.Field("orthographicSize", orthographicSize);
    bind.Field("priority", priority);
    bind.Field("blendTime", blendTime);
    bind.Field("background", background);
}

Vec2 Camera::WorldToScreen(Vec2 worldPoint) { return Service<CameraRig>().ToScreen().Point(worldPoint); }

Vec2 Camera::ScreenToWorld(Vec2 screenPoint) {
    return Service<CameraRig>().ToScreen().Inverse().Point(screenPoint);
}

// Nothing has to take the camera out again: CameraRig::Advance drops references to cameras that
// are gone.
void Camera::OnCreate() { Service<CameraRig>().Add(*this); }

}  // namespace Engine
