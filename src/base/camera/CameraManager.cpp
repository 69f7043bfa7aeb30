/*
 * Drives two cameras from pointer, touch and wheel input, read in OnUpdate. A press records where
 * finger and camera stood, a held press pans from there, and the release decides whether it was a
 * tap. Panning, pinching and the wheel work on the main camera only; the build camera comes to the
 * front by its higher priority. FightFraming computes the position that CloseBuildCamera sets at
 * once and FrameFight glides to.
 */
#include "base/camera/CameraManager.h"

#include "base/buildings/BuildingBase.h"
#include "base/map/FactoryManager.h"
#include "core/BaseAction.h"
#include "core/Config.h"
#include "engine/motion/Tweens.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/View.h"
#include "engine/scene/Binder.h"
#include "engine/world/Collider.h"
#include "engine/world/Physics.h"

using namespace Engine;

namespace Manager {
namespace {

// The main camera's priority lies between these.
constexpr int kRestingPriority = 10;
constexpr int kFramingPriority = 12;
constexpr float kReframeTime = 0.2f;
constexpr float kTapReach = 10;
// World units panned for each unit that the finger moves.
constexpr float kProportionPerSize = 0.001f;
constexpr float kMinProportion = 0.006f;
constexpr float kZoomPerNotch = 0.9f;
// Screen points between the top bars and the fight that the view brings back.
constexpr float kFightClearance = 24;
constexpr float kFightGlideTime = 0.35f;

// The boss button stands in the world, and counts as much as any other.
bool IsPointerOnWidget() { return View::HitTest(Input::PointerPosition()) != nullptr; }

// In world units; nothing for a node with nothing shown.
std::optional<float> TopOf(const Node& node) {
    if (!node.IsActiveInTree()) return std::nullopt;
    std::optional<float> top;
    // A node without height adds no top of its own, yet its children are still searched.
    if (node.Size().y > 0) top = node.WorldRect().max.y;
    for (const Node* child : node.Children()) {
        if (const auto childTop = TopOf(*child)) top = std::max(top.value_or(*childTop), *childTop);
    }
    return top;
}

}  // namespace

void CameraManager::Bind(Binder& bind) {
    bind.Field("mainCameraCVC", mainCameraCVC);
    bind.Field("buildCameraCVC", buildCameraCVC);
    bind.Field("fight", fight);
    bind.Field("topBars", topBars);
    bind.Field("cameraMinField", cameraMinField);
    bind.Field("cameraMaxField", cameraMaxField);
    bind.Field("smoothing", smoothing);
    bind.Field("maxProportionOffset", maxProportionOffset);
}

void CameraManager::OpenBuildCamera(Vec2 pos, float size) {
    Node& camera = buildCameraCVC->GetNode();
    buildCameraCVC->orthographicSize = size;
    Tweens::Kill(camera);
    // A build camera that is already in front glides to the next building. Otherwise it is put in
    // place before its priority rises, so the view turns to it where it should stand.
    if (buildCameraCVC->priority == kFramingPriority) {
        Tweens::WorldMove(camera, pos, kReframeTime);
    } else {
        camera.SetPosition(pos);
        buildCameraCVC->priority = kFramingPriority;
    }
    cameraType = CameraType::Build;
    isMapPress = false;
}

void CameraManager::CloseBuildCamera() {
    buildCameraCVC->priority = kRestingPriority;
    cameraType = CameraType::Main;
    // The blend back from the building is the glide.
    Tweens::Kill(mainCameraCVC->GetNode());
    if (const auto framing = FightFraming()) mainCameraCVC->GetNode().SetPosition(*framing);
}

void CameraManager::FrameFight() {
    // A finger on the map has the say; a framed building frames the fight again when it closes.
    if (cameraType != CameraType::Main || isMapPress || isScaling) return;
    if (const auto framing = FightFraming())
        Tweens::WorldMove(mainCameraCVC->GetNode(), *framing, kFightGlideTime);
}

std::optional<Vec2> CameraManager::FightFraming() const {
    const std::optional<float> fightTop = TopOf(*fight);
    if (!fightTop) return std::nullopt;
    float barsBottom = Screen::Bounds().max.y;
    for (const auto& bar : topBars) {
        if (bar->IsActiveInTree()) barsBottom = std::min(barsBottom, View::ScreenRect(*bar).min.y);
    }
    // The orthographic size is half the height of the view in world units: at size 20, a screen
    // 800 points high has 800 / 40 = 20 points to a unit.
    const float pointsPerUnit = Screen::Size().y / (2 * mainCameraCVC->orthographicSize);
    const Vec2 camera = mainCameraCVC->GetNode().Position();
    // The lowest camera height that keeps the fight below the bars, with screen heights counted
    // from the middle of the view. A fight top of 30, bars that end at 324 and 20 points to a unit
    // give 30 - (324 - 24) / 20 = 15.
    const float lowest = *fightTop - (barsBottom - kFightClearance) / pointsPerUnit;
    if (camera.y >= lowest) return std::nullopt;
    // The upper pan bound wins over the clearance.
    return Vec2{camera.x, std::min(lowest, panBounds.max.y)};
}

void CameraManager::OnUpdate() {
    // Outside the factory input is ignored, and a pan or pinch under way is dropped so that it
    // does not resume on return.
    if (!Factory::FactoryManager::Instance()->IsEnterFactory) {
        isScaling = isMapPress = false;
        return;
    }
    // The order matters: Pinch can take a press over before Move pans with it, and Release comes
    // last, so a press and release within one frame still count as a tap.
    if (Input::PointerPressed()) Press();
    if (!Pinch() && isMapPress && Input::PointerHeld()) Move();
    if (Input::PointerReleased()) Release();
    // A wheel value of 1 gives 0.9 and one of -1 about 1.11, so equal turns undo each other unless
    // Zoom clamps the size.
    if (Input::Wheel() != 0 && cameraType == CameraType::Main && !IsPointerOnWidget())
        Zoom(std::pow(kZoomPerNotch, Input::Wheel()));
}

bool CameraManager::Pinch() {
    const auto& touches = Input::Touches();
    // The frame that ends a pinch still counts as one. isMapPress was cleared when it began, so a
    // finger left on the map pans only after a new press.
    if (isScaling && touches.size() != 2) {
        isScaling = false;
        return true;
    }
    if (touches.size() < 2 || cameraType != CameraType::Main) return false;
    const float newFingerDis = Distance(touches[0].position, touches[1].position);
    // The first frame only records the distance. Fingers that spread from 100 to 125 give 0.8, a
    // smaller size and so a closer view.
    if (isScaling && oldFingerDis > 0 && newFingerDis > 0) Zoom(oldFingerDis / newFingerDis);
    oldFingerDis = newFingerDis;
    isScaling = true;
    isMapPress = false;
    return true;
}

void CameraManager::Zoom(float factor) {
    float& size = mainCameraCVC->orthographicSize;
    size = std::clamp(size * factor, cameraMinField, cameraMaxField);
}

void CameraManager::Press() {
    // Stops a glide before the position is read, so that no tween pulls against the pan.
    Tweens::Kill(mainCameraCVC->GetNode());
    isBuildPress = cameraType == CameraType::Build;
    isMapPress = !isBuildPress && !IsPointerOnWidget();
    mouseStart = Input::PointerPosition();
    cameraStart = mainCameraCVC->GetNode().Position();
}

void CameraManager::Move() {
    // At size 20 this is 0.02, so a finger that moves 100 pans 2 units. At 50 the 0.05 is cut to
    // maxProportionOffset, 0.022 by default.
    const float proportion =
        std::clamp(mainCameraCVC->orthographicSize * kProportionPerSize, kMinProportion, maxProportionOffset);
    // Measured from the start of the press rather than the last frame, and subtracted so that the
    // map follows the finger.
    const Vec2 wanted = cameraStart - (Input::PointerPosition() - mouseStart) * proportion;
    const Vec2 target{std::clamp(wanted.x, panBounds.min.x, panBounds.max.x),
                      std::clamp(wanted.y, panBounds.min.y, panBounds.max.y)};
    Node& camera = mainCameraCVC->GetNode();
    // With a smoothing of 40, a frame of 0.016 seconds covers 0.64 of the way. The clamp keeps a
    // long frame from overshooting.
    camera.SetPosition(Lerp(camera.Position(), target, Clamp01(smoothing * Time::Delta())));
}

void CameraManager::Release() {
    // Both flags are cleared as they are read, whatever follows, so a press is answered once.
    if (std::exchange(isBuildPress, false) && !IsPointerOnWidget()) BaseAction::CloseBuildDetail();
    if (!std::exchange(isMapPress, false)) return;
    const Vec2 moved = Input::PointerPosition() - mouseStart;
    // Reaching 10 on either axis makes it a pan: (9, 9) is still a tap, (10, 0) is not.
    if (std::abs(moved.x) >= kTapReach || std::abs(moved.y) >= kTapReach) return;
    const Vec2 point = Camera::ScreenToWorld(Input::PointerPosition());
    if (const Collider* hit = Physics::OverlapPoint(point, Config::LayerMaskBuild))
        hit->GetNode().Require<Factory::Building::BuildingBase>().OpenDetail();
}

}  // namespace Manager
