/*
 * Small helpers that switch nodes on and off and run tweens for scrolling and press feedback.
 */
#include "core/utils/ViewUtils.h"

#include "engine/motion/Tweens.h"
#include "engine/widgets/ScrollView.h"

using namespace Engine;

void Utils::MSetActive(Node* node, bool active) {
    if (node && node->IsActive() != active) node->SetActive(active);
}

void Utils::ScrollTo(ScrollView& list, const Node& item, float time, Callback callback) {
    const auto get = [&list] { return list.NormalizedPosition(); };
    const auto set = [&list](Vec2 position) { list.SetNormalizedPosition(position); };
    const Tween scroll = Tweens::Value(list, get, set, list.PositionCentredOn(item), time).RealTime();
    if (callback) scroll.OnComplete(std::move(callback));
}

void Utils::ViewShake(Node& node) {
    constexpr float kDipScale = 0.9f;
    constexpr float kDipSeconds = 0.15f;
    // A tween stopped halfway leaves its scale behind, so the scale is set back to 1 before the
    // new dip starts.
    Tweens::Kill(node);
    node.SetScale(1);
    // Two yoyo loops go from 1 to 0.9 and back, 0.3 seconds in all.
    Tweens::Scale(node, kDipScale, kDipSeconds).Ease(Ease::Linear).Loops(2, LoopType::Yoyo);
}
