#pragma once

#include "engine/base/Event.h"
#include "engine/widgets/PointerHandler.h"
#include "engine/widgets/ScrollAxis.h"

namespace Engine {

// Moves its child "Viewport/Content" inside "Viewport" by drags and the wheel, in real time. Content that is
// smaller than the viewport rests where its pivot says, so a list has its pivot at the top.
class ScrollView : public PointerHandler {
public:
    void Bind(Binder& bind) override;

    Node& Viewport() const { return *viewport; }
    Node& Content() const { return *content; }

    // (0, 0) shows the content's bottom left and (1, 1) its top right; 0 on an axis that can't scroll.
    Vec2 NormalizedPosition() const;
    // Stops the movement, and leaves alone an axis that can't scroll.
    void SetNormalizedPosition(Vec2 position);
    // The normalised position that brings a node of the content nearest to the viewport's centre.
    Vec2 PositionCentredOn(const Node& item);
    // Jumps to a node of the content, unless all of it is in view.
    void ScrollIntoView(const Node& item);
    void StopMovement() { velocity = {}; }

    bool horizontal = false;
    bool vertical = true;
    // Whether the content runs on after a drag, and whether it can be pulled past its edges.
    bool inertia = true;
    bool elastic = true;
    // The normalised position, in each frame in which the content has moved.
    Event<Vec2> onValueChanged;

private:
    using Axis = float Vec2::*;

    void OnLoaded() override;
    void OnDisable() override { StopMovement(); }
    void OnLateUpdate() override;
    bool TakesDrag() const override { return horizontal || vertical; }
    bool PrefersDrag(Vec2 direction) const override;
    bool TakesWheel() const override { return TakesDrag(); }
    void OnTouchInside() override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;

    // Calls `rule(axis, range, offset)` for each axis that is switched on, and moves to the offsets answered.
    template <class Rule>
    void MoveAxes(Rule rule);
    ScrollAxis Range(Axis axis) const;
    Vec2 Offset() const;
    Vec2 Normalize(Vec2 offset) const;

    Ref<Node> viewport;
    Ref<Node> content;
    bool isDragging = false;
    // The offset that the finger asks for, before the edges resist.
    Vec2 pull;
    // How far the finger has moved the content in this frame.
    Vec2 travel;
    Vec2 velocity;
    Vec2 reportedPosition;
};

}  // namespace Engine
