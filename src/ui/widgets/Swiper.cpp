/*
 * Moves a ring of child cells along one axis and works out the current page from where the first
 * page's cell stands. `OnUpdate` first wraps a cell from one end to the other if need be, then
 * advances the snap after a drag, else the page move, else the countdown of the automatic loop.
 * `currentPos` and `currentStep` serve both the snap and the page move, so whatever starts or
 * interrupts a move sets them anew. The page toggles both start moves and are set by them.
 */
#include "ui/widgets/Swiper.h"

#include "engine/platform/Time.h"
#include "engine/scene/Binder.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Toggle.h"

using namespace Engine;

void ParseValue(std::string_view text, Swiper::LoopDirType& value) {
    if (text != "RightOrUp" && text != "LeftOrDown") RejectValue(text, "RightOrUp or LeftOrDown");
    value = text == "RightOrUp" ? Swiper::LoopDirType::RightOrUp : Swiper::LoopDirType::LeftOrDown;
}

void Swiper::Bind(Binder& bind) {
    PointerHandler::Bind(bind);
    bind.Field("parentCanvas", parentCanvas);
    bind.Field("content", content);
    bind.Field("pageToggleGroup", pageToggleGroup);
    bind.Field("itemSpacing", itemSpacing);
    bind.Field("moveAxisType", moveAxisType);
    bind.Field("loopDirType", loopDirType);
    bind.Field("tweenStepNum", tweenStepNum);
    bind.Field("endDragStepNum", endDragStepNum);
    bind.Field("autoLoop", autoLoop);
    bind.Field("isDrag", isDrag);
    bind.Field("loopSpaceTime", loopSpaceTime);
    bind.Field("checkDistance", checkDistance);
}

void Swiper::OnStart() {
    // Taken before `Wrap` reorders the children, after which child 0 may be another page.
    header = GetNode().Child(0);
    // A cell is as wide as the canvas plus what `content` adds to its anchors, which is usually negative.
    itemCellSize = {parentCanvas->GetNode().Size().x + content->GetPlacement().size.x, content->Size().y};
    for (int i = 0; i < CellCount(); ++i) GetNode().Child(i).SetLocalPosition(Axis() * (Step() * i));
    CollectPageToggles();
    SetPageToggle(0);
}

void Swiper::OnUpdate() {
    if (!header || !parentCanvas->IsEnabled() || !IsLongerThanView()) return;
    Wrap();
    if (isEndDrag) {
        // False on the frame that finds the snap done, and that frame moves nothing; while it
        // runs, the index follows the cells.
        if (!Correct(isEndDrag, endDragStepNum)) return;
    } else if (isNormalizing && !isDragging) {
        if (!Correct(isNormalizing, tweenStepNum)) return;
    } else if (autoLoop && !isDragging) {
        RunAutoLoop();
    }
    RefreshIndex();
}

void Swiper::MoveToIndex(int index) {
    if (isNormalizing || index == currentIndex) return;
    // Set before `SetPageToggle`, whose toggle reports back through `SwitchIndex` to this method
    // and must be ignored.
    isNormalizing = true;
    currentStep = 0;
    // With a step of 500 and page 1 centred, going to page 3 gives 0 + 500 * 2 = 1000, which
    // `Correct` takes off the cells' positions bit by bit.
    currentPos = NearestCell().LocalPosition() + Axis() * (Step() * (index - currentIndex));
    SetPageToggle(index);
}

void Swiper::SwitchIndex(bool isOn, int index) {
    if (!isOn) return;
    loopCountdown = 0;
    MoveToIndex(index);
}

void Swiper::ResetSwiper() {
    CollectPageToggles();
    isDrag = autoLoop = pageToggles.size() > 1;
    if (isDrag) return;
    loopCountdown = 0;
    MoveToIndex(0);
    // `MoveToIndex` returns early if page 0 is already current, so the toggle is set here as well.
    SetPageToggle(0);
}

bool Swiper::PrefersDrag(Vec2 direction) const {
    return (std::abs(direction.x) > std::abs(direction.y)) == (moveAxisType == AxisType::Horizontal);
}

void Swiper::OnBeginDrag(const PointerEvent& event) {
    isDragging = true;
    currentItem = NearestCell();
    prevPos = dragPos = PointIn(GetNode(), event.pressPosition);
}

void Swiper::OnDrag(const PointerEvent& event) {
    isNormalizing = isEndDrag = false;
    currentPos = {};
    currentStep = 0;
    loopCountdown = 0;
    const Vec2 point = PointIn(GetNode(), event.position);
    MoveCells(Axis() * Along(point - prevPos));
    prevPos = point;
}

void Swiper::OnEndDrag(const PointerEvent& event) {
    // The page move that follows the snap has nowhere to go; it holds back the automatic moves for a while.
    isNormalizing = isEndDrag = true;
    isDragging = false;
    currentStep = 0;
    // With a step of 500, a drag of +200 from the centre leaves `currentItem` at 200, so the
    // correction is 200 - 500 = -300: the cells move on by 300 and the previous page lands in the
    // centre.
    const float distance = Along(PointIn(GetNode(), event.position) - dragPos);
    if (std::abs(distance) < checkDistance) {
        currentPos = NearestCell().LocalPosition();
    } else {
        // The neighbour's place, even while the cell that will wrap into it is still at the other end.
        currentPos = currentItem->LocalPosition() + Axis() * (distance > 0 ? -Step() : Step());
    }
}

Vec2 Swiper::Axis() const { return moveAxisType == AxisType::Horizontal ? Vec2{1, 0} : Vec2{0, 1}; }

bool Swiper::IsLongerThanView() const {
    // The last cell has no gap after it: three cells of 400 with gaps of 20 measure 3 * 420 - 20 =
    // 1240.
    return Step() * CellCount() - Along(itemSpacing) > Along(GetNode().Size());
}

// Relies on the children standing in order along the axis, as `Wrap` keeps them: the walk ends
// where the distance starts to grow.
Node& Swiper::NearestCell() const {
    const auto distance = [&](int index) { return std::abs(Along(GetNode().Child(index).LocalPosition())); };
    int best = 0;
    while (best + 1 < CellCount() && distance(best + 1) <= distance(best)) ++best;
    return GetNode().Child(best);
}

void Swiper::MoveCells(Vec2 by) {
    for (Node* cell : GetNode().Children()) cell->SetLocalPosition(cell->LocalPosition() + by);
}

void Swiper::Wrap() {
    Node& first = GetNode().Child(0);
    Node& last = GetNode().Child(CellCount() - 1);
    const Rect view = GetNode().WorldRect();
    if (Along(first.WorldRect().min) >= Along(view.min)) {
        last.SetLocalPosition(first.LocalPosition() - Axis() * Step());
        last.SetSiblingIndex(0);
    } else if (Along(last.WorldRect().max) < Along(view.max)) {
        first.SetLocalPosition(last.LocalPosition() + Axis() * Step());
        first.SetAsLastSibling();
    }
}

bool Swiper::Correct(bool& isRunning, int stepNum) {
    if (currentStep < stepNum) {
        ++currentStep;
        MoveCells(-currentPos / stepNum);
        return true;
    }
    isRunning = false;
    currentStep = 0;
    currentPos = {};
    SetPageToggle(currentIndex);
    return false;
}

void Swiper::RunAutoLoop() {
    loopCountdown += Time::RealDelta();
    if (loopCountdown <= loopSpaceTime) return;
    loopCountdown = 0;
    MoveToIndex(currentIndex + static_cast<int>(loopDirType));
}

void Swiper::RefreshIndex() {
    // One unit short of a step, so that a cell which rounding left a hair from its place counts as there.
    const int steps = static_cast<int>(Along(header->LocalPosition()) / (Step() - 1));
    // Of 5 pages, a header two steps before the centre means page 2; once wrapped to two steps
    // after it, page 5 - 2 = 3.
    const int index = steps <= 0 ? -steps : CellCount() - steps;
    if (std::exchange(currentIndex, index) != index) mOnIndexChange(index);
}

void Swiper::CollectPageToggles() {
    pageToggles.clear();
    for (int i = 0; i < CellCount(); ++i) {
        Toggle& toggle = pageToggleGroup->Child(i).Require<Toggle>();
        // Removed first, since `ResetSwiper` collects again and a toggle must not be listened to
        // twice, nor once hidden.
        toggle.onValueChanged.Remove(*this);
        if (!toggle.GetNode().IsActive()) continue;
        toggle.onValueChanged.Add(*this, [this, i](bool isOn) { SwitchIndex(isOn, i); });
        pageToggles.emplace_back(toggle);
    }
}

void Swiper::SetPageToggle(int index) {
    const int count = static_cast<int>(pageToggles.size());
    // Of three toggles, -1 sets the last and 3 the first, matching the way the cells go round.
    if (count > 0) pageToggles[index < 0 ? count - 1 : index < count ? index : 0]->SetOn(true);
}
