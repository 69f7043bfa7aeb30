/*
 * Builds a single sequence at creation and replays it for each transition: the pieces cover the
 * screen, the first callback runs, and the pieces fall on out of view. The callbacks live in
 * fields, so OpenTransitions can replace them without rebuilding the sequence.
 */
#include "ui/shell/TransitionsManager.h"

#include "engine/motion/Tweens.h"
#include "engine/scene/Binder.h"

using namespace Engine;

namespace Manager {
namespace {

constexpr float kFallTime = 0.3f;
constexpr float kStagger = 0.01f;
constexpr float kLogoTime = 0.2f;
constexpr float kHoldTime = 0.25f;

}  // namespace

void TransitionsManager::Bind(Binder& bind) {
    bind.Field("wall", wall);
    bind.Field("logo", logo);
}

void TransitionsManager::OnCreate() {
    anim = Tweens::Sequence(*this).RealTime().KeepAlive().Paused().OnComplete([this] { TransitionsDone(); });
    const float covered = DropPieces(0);
    anim.Insert(covered - kLogoTime / 2, Tweens::Scale(*logo, 1, kLogoTime).Ease(Ease::OutBack))
        .InsertCallback(covered, [this] { TransitionEvent(); })
        .Insert(covered + kHoldTime, Tweens::Scale(*logo, 0, kLogoTime).Ease(Ease::InBack));
    // The same relative fall again takes the pieces from the screen to below it.
    DropPieces(covered + kHoldTime);
}

float TransitionsManager::DropPieces(float start) {
    const float height = wall->AnchoredPosition().y;
    for (Node* piece : wall->Children()) {
        anim.Insert(start, Tweens::MoveY(*piece, -height, kFallTime).Relative().Ease(Ease::InQuad));
        start += kStagger;
    }
    // With 20 pieces from 0, the last starts at 0.19 s and lands at 0.49 s; the answer is 0.5 s,
    // one stagger later.
    return start + kFallTime;
}

void TransitionsManager::OpenTransitions(Callback callback, Callback doneCallback) {
    transitionsEvent = std::move(callback);
    transitionsDoneEvent = std::move(doneCallback);
    GetNode().SetActive(true);
    anim.Restart();
}

void TransitionsManager::TransitionEvent() {
    if (const Callback call = std::exchange(transitionsEvent, {})) Guarded(call);
}

void TransitionsManager::TransitionsDone() {
    // Hidden before the callback runs, so a transition opened by that callback stays visible.
    GetNode().SetActive(false);
    if (const Callback call = std::exchange(transitionsDoneEvent, {})) call();
}

}  // namespace Manager
