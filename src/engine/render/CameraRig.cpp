/*
 * Chooses the camera to show and works out its view, easing over when the choice changes. Advance
 * moves the blend on; the other methods only read its state.
 */
#include "engine/render/CameraRig.h"

#include "engine/platform/Screen.h"
#include "engine/platform/Time.h"

namespace Engine {

void CameraRig::Advance() {
    std::erase_if(cameras, [](const Ref<Camera>& camera) { return !camera; });
    Camera* shown = Shown();
    if (shown != lastCamera) {
        // Starting from the last view shown, even one in mid-blend, avoids a jump. If the old
        // camera is no longer active, the view cuts at once.
        blendStart = lastFraming;
        blended = lastCamera && lastCamera->IsActive() ? 0 : 1;
        lastCamera = shown;
    }
    // A blendTime of 0 skips the division and finishes the blend.
    blended = shown && shown->blendTime > 0 ? Clamp01(blended + Time::RealDelta() / shown->blendTime) : 1;
    lastFraming = Current();
}

Camera* CameraRig::Shown() const {
    Camera* best = nullptr;
    for (Camera* camera : cameras) {
        // Among equal priorities, the camera added first wins.
        if (camera && camera->IsActive() && (!best || camera->priority > best->priority)) best = camera;
    }
    return best;
}

CameraRig::Framing CameraRig::Current() const {
    const Camera* shown = Shown();
    if (!shown) return {};
    const Framing target{shown->GetNode().Position(), shown->orthographicSize};
    if (shown != lastCamera || blended >= 1) return target;
    // Slow at both ends: 0.25 becomes about 0.16, and 0.5 stays 0.5.
    const float eased = blended * blended * (3 - 2 * blended);
    return {Lerp(blendStart.centre, target.centre, eased), Lerp(blendStart.size, target.size, eased)};
}

Affine CameraRig::ToScreen() const {
    const Framing framing = Current();
    // A screen 720 high and a size of 10 give 36 points per unit.
    const float scale = Screen::Size().y / (2 * framing.size);
    return Affine::From(framing.centre * -scale, 0, {scale, scale});
}

}  // namespace Engine
