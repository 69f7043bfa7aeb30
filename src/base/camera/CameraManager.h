#pragma once

#include <optional>
#include <vector>

#include "core/Singleton.h"
#include "engine/base/Math.h"

namespace Engine {
class Camera;
}

namespace Manager {

// The view of the base. The player pans it, zooms it and taps buildings in it; while a building's panel is
// open a second camera frames that building, and a tap beside the panel closes it. Whenever the view comes
// back to the fight, it keeps the enemy and its bar clear of the bars at the top of the page.
class CameraManager : public Singleton<CameraManager> {
public:
    enum class CameraType { Main, Build };

    void Bind(Engine::Binder& bind) override;
    void OpenBuildCamera(Engine::Vec2 pos, float size);
    void CloseBuildCamera();
    // Glides the map down just far enough that the fight stands below the top bars, if it has gone under
    // them.
    void FrameFight();

    // Where the main camera may be panned to.
    Engine::Rect panBounds;

private:
    void OnUpdate() override;
    // True if the fingers are busy with a pinch in this frame.
    bool Pinch();
    void Zoom(float factor);
    void Press();
    void Move();
    void Release();
    // Where the main camera shows the fight clear of the top bars; nothing if it already does.
    std::optional<Engine::Vec2> FightFraming() const;

    Engine::Ref<Engine::Camera> mainCameraCVC;
    Engine::Ref<Engine::Camera> buildCameraCVC;
    // What stands over the enemy, and the bars at the top of the page that it must not go under.
    Engine::Ref<Engine::Node> fight;
    std::vector<Engine::Ref<Engine::Node>> topBars;
    float cameraMinField = 16;
    float cameraMaxField = 50;
    float smoothing = 40;
    float maxProportionOffset = 0.022f;

    CameraType cameraType = CameraType::Main;
    bool isScaling = false;
    float oldFingerDis = 0;
    // The press began on the map, and neither a pinch nor a change of camera has taken it over.
    bool isMapPress = false;
    // The press began while a building was framed; the one that opened its panel must not close it.
    bool isBuildPress = false;
    Engine::Vec2 mouseStart;
    Engine::Vec2 cameraStart;
};

}  // namespace Manager
