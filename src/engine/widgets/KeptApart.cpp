#include "engine/widgets/KeptApart.h"

#include <algorithm>
#include <vector>

#include "engine/base/Service.h"
#include "engine/render/View.h"
#include "engine/scene/Binder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextCollisions.h"

namespace Engine {
namespace {

// How many of its own heights a label may climb above its place: one, so that it stays by its unit and out
// from under the bars at the screen's edge. Letters of other shapes make a step a little more or less than a
// height, so the limit lies halfway to the next one.
constexpr float kMostSteps = 1;

struct Created {
    std::vector<Ref<KeptApart>> all;
    unsigned long arrivals = 0;
};

// A label's box on the screen, and the size of its letters there.
struct Placed {
    Rect box;
    float em = 0;
};

// With the room that two labels leave between them, as the layout check asks of any two texts.
Rect Grown(const Placed& placed, float em) {
    const Vec2 room = Vec2{kRoomBesideText, kRoomAround} * std::max(placed.em, em);
    return {placed.box.min - room, placed.box.max + room};
}

// Just high enough above every placed box that it would come near, checked again after each step up.
float LiftClearOf(const Placed& label, const std::vector<Placed>& placed) {
    const Rect& box = label.box;
    const float height = box.Size().y;
    float bottom = box.min.y;
    for (bool isClear = false; !isClear;) {
        isClear = true;
        for (const Placed& other : placed) {
            const Rect grown = Grown(other, label.em);
            if (!Rect{{box.min.x, bottom}, {box.max.x, bottom + height}}.Overlaps(grown)) continue;
            bottom = grown.max.y;
            isClear = false;
        }
    }
    return bottom - box.min.y;
}

}  // namespace

void KeptApart::Bind(Binder& bind) { bind.Field("priority", priority); }

void KeptApart::OnCreate() { Service<Created>().all.emplace_back(this); }

void KeptApart::OnEnable() { arrival = ++Service<Created>().arrivals; }

void KeptApart::Style(ViewState& state) const {
    if (isCrowdedOut) state.isHidden = true;
    if (lift != 0) state.toScreen = Affine::From({0, lift}, 0, {1, 1}) * state.toScreen;
}

void KeptApart::SettleAll() {
    auto& all = Service<Created>().all;
    std::erase_if(all, [](const Ref<KeptApart>& each) { return !each; });
    std::vector<KeptApart*> live;
    for (KeptApart* each : all) {
        each->lift = 0;
        each->isCrowdedOut = false;
        if (each->IsActive()) live.push_back(each);
    }
    std::ranges::sort(live, [](const KeptApart* one, const KeptApart* other) {
        return std::pair(-one->priority, one->arrival) < std::pair(-other->priority, other->arrival);
    });

    std::vector<Placed> placed;
    for (KeptApart* each : live) {
        const Node& node = each->GetNode();
        const Label* label = node.Get<Label>();
        if (!label || label->Text().empty()) continue;
        const ViewState state = View::StateOf(node);
        const Rect ink = label->InkRect();
        if (state.isHidden || !state.isInView || ink.Size().x <= 0) continue;
        const Affine toScreen = state.toScreen * node.Transform();
        const Placed own{toScreen.Bounds(ink), label->SeenSize()};
        const float lift = LiftClearOf(own, placed);
        const float step = own.box.Size().y + kRoomAround * own.em;
        if (lift > (kMostSteps + 0.5f) * step) {
            each->isCrowdedOut = true;
            continue;
        }
        each->lift = lift;
        placed.push_back({{own.box.min + Vec2{0, lift}, own.box.max + Vec2{0, lift}}, own.em});
    }
}

}  // namespace Engine
