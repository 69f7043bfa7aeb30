/*
 * Turns gestures into input events and lets the session run on after each step, so that the game
 * meets them in order. Touches go through Draw. Aim finds the point to press: Locate scrolls to
 * the node, then FindObstacle tests what lies there.
 */
#include "drive/Hand.h"

#include "drive/Failure.h"
#include "drive/Session.h"
#include "engine/render/View.h"
#include "engine/widgets/Pressable.h"
#include "engine/widgets/ScrollView.h"

namespace Drive {
namespace {

using namespace Engine;
using Kind = InputEvent::Kind;

constexpr double kPinchSeconds = 0.5;

}  // namespace

void Hand::Press(Vec2 point, double seconds) {
    // The step that puts the touch down already takes a frame, so a hold of 30 frames needs only
    // 29 more before the touch goes up.
    Draw({{point, point}}, std::max(Session::FramesIn(seconds) - 1, 0L));
}

void Hand::Drag(Vec2 from, Vec2 by, double seconds) {
    // At least one move, or a very short drag would lift the touch without having moved it.
    Draw({{from, from + by}}, std::max(Session::FramesIn(seconds), 1L));
}

void Hand::Pinch(float fromDistance, float toDistance) {
    const Vec2 from{fromDistance / 2, 0};
    const Vec2 to{toDistance / 2, 0};
    Draw({{-from, -to}, {from, to}}, Session::FramesIn(kPinchSeconds));
}

void Hand::Key(KeyCode key) {
    Input::Push({.kind = Kind::KeyDown, .key = key});
    session.Frames();
}

void Hand::Type(const std::string& text) {
    Input::Push({.kind = Kind::Text, .text = text});
    session.Frames();
}

void Hand::Draw(const std::vector<Stroke>& strokes, long frames) {
    const auto step = [&](Kind kind, float progress) {
        for (int touch = 0; touch < std::ssize(strokes); ++touch) {
            const auto [from, to] = strokes[touch];
            // A touch that stays in place sends no moves, but its frames still pass; that is how a
            // press is held.
            if (kind != Kind::TouchMove || from != to) Input::Push({kind, touch, Lerp(from, to, progress)});
        }
        session.Frames();
    };
    step(Kind::TouchDown, 0);
    // Four frames give 0.25, 0.5, 0.75 and 1, so the last move reaches the end before the touch
    // goes up.
    for (long frame = 1; frame <= frames; ++frame) step(Kind::TouchMove, static_cast<float>(frame) / frames);
    step(Kind::TouchUp, 1);
}

Node* FindObstacle(const Node& node) {
    Node* hit = View::HitTest(View::ScreenRect(node).Centre());
    if (!hit || hit->IsInside(node)) return nullptr;
    const Pressable* button = node.GetInParents<Pressable>();
    // Without the test for null, two nodes outside any button would count as sharing one.
    return button && button == hit->GetInParents<Pressable>() ? nullptr : hit;
}

Vec2 Locate(Node& node) {
    if (!View::IsShown(node)) Fail("{} is hidden", node.Path());
    for (const Node* above = node.Parent(); above; above = above->Parent()) {
        if (auto* list = above->Get<ScrollView>()) list->ScrollIntoView(node);
    }
    // Measured after the scrolling, which may have moved the node.
    const Vec2 centre = View::ScreenRect(node).Centre();
    const ViewState state = View::StateOf(node);
    if (!state.isInView || !state.clip.Contains(centre)) Fail("{} is out of view", node.Path());
    return centre;
}

Vec2 Aim(Node& node) {
    const Vec2 centre = Locate(node);
    if (const Node* obstacle = FindObstacle(node)) Fail("{} is covered by {}", node.Path(), obstacle->Path());
    return centre;
}

}  // namespace Drive
