/*
 * Turns touches into moves of the board. A press sets lastPos, OnDrag measures travel from there
 * and makes the sideways steps and soft drops, and OnEndDrag decides whether the gesture was a
 * flick. Direction, timer and flags last for one drag and are reset as it begins.
 */
#include "puzzle/input/TouchControl.h"

#include "core/utils/PositionUtils.h"
#include "engine/platform/Time.h"
#include "engine/scene/Binder.h"
#include "puzzle/board/ZumbloManager.h"
#include "puzzle/flow/GameManager.h"
#include "ui/settings/SettingsData.h"

using namespace Engine;
using Zumblo::ZumbloManager;

namespace Setting {
namespace {

// At a sensitivity of 0.
constexpr int kLongestStep = 101;
constexpr float kMiddleFallSpeed = 5;
constexpr float kMiddleOffsetTime = 0.1f;
constexpr float kOffsetTimePerFallSpeed = -0.015f;
constexpr float kSoftDropDelay = 0.2f;
constexpr double kLongestFlick = 0.5;

}  // namespace

void TouchControl::Bind(Binder& bind) {
    PointerHandler::Bind(bind);
    bind.Field("uiCanvas", uiCanvas);
}

bool TouchControl::Catches(Vec2 localPoint) const {
    return isTakingTouches && PointerHandler::Catches(localPoint);
}

void TouchControl::OnEnable() {
    // The run may have started before this surface existed, so the state is fetched here.
    HandleTouchState(Zumblo::GameManager::IsRunGoing());
    ApplySettings();
}

void TouchControl::ApplySettings() {
    const SettingsData& settings = CurrentSettings();
    if (settings.controlMode == SettingControlMode::AdaptiveTouch) SetDefaultMiniDistance();
    // Other modes leave the slider values as they are.
    if (settings.controlMode != SettingControlMode::CustomizeTouch) return;
    SetMiniDistance(static_cast<int>(settings.sensitivityValue));
    downRange = std::trunc(settings.rangeDownValue);
    SetOffsetTime(std::trunc(settings.fallSpeedValue));
}

// A higher sensitivity means a shorter step: 60 gives 101 - 60 = 41.
void TouchControl::SetMiniDistance(int value) { miniDistance = static_cast<float>(kLongestStep - value); }

void TouchControl::SetOffsetTime(float value) {
    // A speed of 5 gives 0.1 s between steps and 8 gives 0.055 s. At 12 it is -0.005, which OnDrag
    // treats as 0.
    offsetTime = (value - kMiddleFallSpeed) * kOffsetTimePerFallSpeed + kMiddleOffsetTime;
}

float TouchControl::StepDistance() const {
    if (miniDistance) return *miniDistance;
    // The difference between two points one world unit apart is that unit's width on the canvas,
    // wherever the board stands.
    return Utils::WoldToUiPos(*uiCanvas, {0.5f, 0}).x - Utils::WoldToUiPos(*uiCanvas, {-0.5f, 0}).x;
}

void TouchControl::OnBeginDrag(const PointerEvent&) {
    isCanClick = false;
    isDownDrag = false;
    timer = 0;
    buttonDownPhaseStart = Time::Now();
    direction = Direction::None;
}

void TouchControl::OnDrag(const PointerEvent& event) {
    const auto board = ZumbloManager::Instance();
    timer += Time::Delta();
    const Vec2 travel = event.position - lastPos;
    const float step = StepDistance();
    // Down is tested first, so it wins a diagonal drag that is long enough both ways. It leaves
    // lastPos alone; a sideways step moves it, and both axes are then measured from the new place.
    if (-travel.y >= step) {
        direction = Direction::Down;
    } else if (std::abs(travel.x) >= step) {
        direction = travel.x < 0 ? Direction::Left : Direction::Right;
        travel.x < 0 ? board->MoveLeft() : board->MoveRight();
        lastPos = event.position;
    }

    // With an offsetTime of 0.1 the first step comes after 0.3 s of dragging. The timer then goes
    // back to 0.2 and not to 0, so the next ones follow every 0.1 s.
    if (direction == Direction::Down && timer > kSoftDropDelay + std::max(offsetTime, 0.0f)) {
        board->FallDown();
        isDownDrag = true;
        timer = kSoftDropDelay;
    }
}

void TouchControl::OnEndDrag(const PointerEvent& event) {
    isCanClick = true;
    // A slow drag, or one that has already lowered the piece, must not drop it as well.
    if (Time::Now() - buttonDownPhaseStart > kLongestFlick || isDownDrag) return;
    if (direction == Direction::Left || direction == Direction::Right) return;
    const Vec2 travel = event.position - lastPos;
    // With a downRange of 10, a flick that strays 30 sideways must go down by more than 40.
    if (-travel.y > std::abs(travel.x) + downRange) ZumbloManager::Instance()->InstantFall();
}

// The click of a press that became a drag comes before the drag's end.
void TouchControl::OnClick(const PointerEvent&) {
    if (isCanClick) ZumbloManager::Instance()->TurnRotate();
}

}  // namespace Setting
