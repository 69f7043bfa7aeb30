#pragma once

#include "engine/base/Event.h"
#include "engine/widgets/PointerHandler.h"

namespace Engine {
class Canvas;
class Toggle;
}  // namespace Engine

// A carousel that pages through its node's children, round and round, by drags, by its page toggles or by
// itself. Its moves are counted in frames.
class Swiper : public Engine::PointerHandler {
public:
    enum class AxisType { Horizontal, Vertical };
    enum class LoopDirType { RightOrUp = -1, LeftOrDown = 1 };

    void Bind(Engine::Binder& bind) override;

    int CurrentIndex() const { return currentIndex; }
    int CellCount() const { return GetNode().ChildCount(); }
    // One before the first page or past the last goes round. Ignored while a page move runs.
    void MoveToIndex(int index);
    void SwitchIndex(bool isOn, int index);
    // For after the page toggles have been shown or hidden: a single page stands still.
    void ResetSwiper();

    Engine::Event<int> mOnIndexChange;

private:
    void OnStart() override;
    void OnUpdate() override;
    bool TakesPress() const override { return false; }
    bool TakesDrag() const override { return isDrag && IsLongerThanView(); }
    bool PrefersDrag(Engine::Vec2 direction) const override;
    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent& event) override;

    float Along(Engine::Vec2 vector) const { return Dot(vector, Axis()); }
    Engine::Vec2 Axis() const;
    float Step() const { return Along(itemCellSize + itemSpacing); }
    bool IsLongerThanView() const;
    Engine::Node& NearestCell() const;
    void MoveCells(Engine::Vec2 by);
    void Wrap();
    // Moves the cells by one frame's share of the correction; false once it is all done.
    bool Correct(bool& isRunning, int stepNum);
    void RunAutoLoop();
    void RefreshIndex();
    void CollectPageToggles();
    void SetPageToggle(int index);

    Engine::Ref<Engine::Canvas> parentCanvas;
    Engine::Ref<Engine::Node> content;
    Engine::Ref<Engine::Node> pageToggleGroup;
    Engine::Vec2 itemSpacing;
    AxisType moveAxisType = AxisType::Horizontal;
    LoopDirType loopDirType = LoopDirType::LeftOrDown;
    int tweenStepNum = 150;
    int endDragStepNum = 10;
    bool autoLoop = false;
    bool isDrag = true;
    float loopSpaceTime = 1;
    float checkDistance = 100;

    Engine::Vec2 itemCellSize;
    // The cell of the first page; where it stands tells the page.
    Engine::Ref<Engine::Node> header;
    // The cell that was in the centre when the drag began.
    Engine::Ref<Engine::Node> currentItem;
    std::vector<Engine::Ref<Engine::Toggle>> pageToggles;
    // The whole correction of the running move, and how many frames of it are done.
    Engine::Vec2 currentPos;
    int currentStep = 0;
    bool isEndDrag = false;
    bool isNormalizing = false;
    bool isDragging = false;
    Engine::Vec2 prevPos;
    Engine::Vec2 dragPos;
    int currentIndex = 0;
    float loopCountdown = 0;
};

// The two directions are not numbered in a row, as the general reader of names expects.
void ParseValue(std::string_view text, Swiper::LoopDirType& value);
