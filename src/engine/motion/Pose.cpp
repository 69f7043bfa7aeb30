/*
 * Binds each slot of a set to a node or component and remembers its value at that moment as the
 * rest. Every showing works out all values anew from that rest and the clip's tracks, mixes in the
 * kept pose during a fade, and writes what differs from the last write. Slots and `values` run in
 * parallel, so tracks can address values by slot index.
 */
#include "engine/motion/Pose.h"

#include <fmt/core.h>

#include "engine/base/ContentError.h"
#include "engine/render/Graphic.h"
#include "engine/render/Rig.h"
#include "engine/widgets/CanvasGroup.h"

namespace Engine {
namespace {

// The default is alpha, so callers must pass colour channels only.
float* PartOf(Color& color, Channel channel) {
    switch (channel) {
        case Channel::Red:
            return &color.r;
        case Channel::Green:
            return &color.g;
        case Channel::Blue:
            return &color.b;
        default:
            return &color.a;
    }
}

// Tracks of one value add up, so a limb can follow the body and have a swing of its own.
float Combine(Channel channel, float sofar, float value) {
    // Relies on the order of `Channel`. Offsets of 5 and -2 on a rest of 100 give 103, and a scale
    // of 1.5 on a rest of 2 gives 3. For colours, alpha and activity the last track replaces the
    // others.
    if (channel <= Channel::Rotation) return sofar + value;
    return channel <= Channel::ScaleY ? sofar * value : value;
}

}  // namespace

Pose::Pose(const AnimationSet& set, Node& root) {
    for (const AnimationSet::Slot& slot : set.slots) {
        // A missing limb gets an entry too, or the later slot indexes would be off by one.
        Value& value = values.emplace_back(Find(slot, root));
        if (value.holder) value.rest = value.shown = Read(value);
    }
}

void Pose::Check(const AnimationSet& set, Node& root) {
    for (const AnimationSet::Slot& slot : set.slots) {
        if (Find(slot, root).holder) continue;
        // For "body/arm" this looks for a rig at "body".
        const Node* parent = root.Find(std::string_view(slot.path).substr(0, slot.path.rfind('/')));
        if (!parent || !parent->Get<Rig>())
            throw ContentError(fmt::format("nothing to animate at \"{}\"", slot.path)).At(slot.where);
    }
}

// Alpha goes to a canvas group first, which outranks a graphic or rig on the same node. A result
// without a holder means there is nothing to animate.
Pose::Value Pose::Find(const AnimationSet::Slot& slot, Node& root) {
    Node* node = root.Find(slot.path);
    const Channel channel = slot.channel;
    if (!node || channel < Channel::Red || channel > Channel::Alpha) return {node, node, nullptr, channel};
    if (auto* group = node->Get<CanvasGroup>(); group && channel == Channel::Alpha)
        return {group, node, &group->alpha, channel};
    if (auto* graphic = node->Get<Graphic>())
        return {graphic, node, PartOf(graphic->color, channel), channel};
    if (auto* rig = node->Get<Rig>()) return {rig, node, PartOf(rig->color, channel), channel};
    return {};
}

void Pose::BeginFade() {
    for (Value& value : values) value.fadeFrom = value.shown;
}

void Pose::Show(const Clip& clip, float time, float weight) {
    // Starting from the rest is what returns values that the clip doesn't move.
    for (Value& value : values) value.wanted = value.rest;
    for (const Track& track : clip.tracks) {
        // A lagging track wraps to the clip's end: at 0.5 s of a 2 s clip, a lag of 0.75 s samples
        // 1.75 s.
        const float number = track.ValueAt(time - track.lag + (time < track.lag ? clip.length : 0));
        for (const int slot : track.slots)
            values[slot].wanted = Combine(values[slot].channel, values[slot].wanted, number);
    }
    for (Value& value : values) {
        // Activity has no halfway, so it switches at once while the other values fade.
        const bool isMixed = weight < 1 && value.channel != Channel::Active;
        Write(value, isMixed ? Lerp(value.fadeFrom, value.wanted, weight) : value.wanted);
    }
}

void Pose::ShowRest() {
    for (Value& value : values) Write(value, value.rest);
}

float Pose::Read(const Value& value) {
    switch (value.channel) {
        case Channel::X:
            return value.node->AnchoredPosition().x;
        case Channel::Y:
            return value.node->AnchoredPosition().y;
        case Channel::Rotation:
            return value.node->Rotation();
        case Channel::ScaleX:
            return value.node->Scale().x;
        case Channel::ScaleY:
            return value.node->Scale().y;
        case Channel::Active:
            return value.node->IsActive();
        default:
            return *value.field;
    }
}

void Pose::Write(Value& value, float number) {
    // Compares with the last number written, not with the node, so a value set by the game stays
    // until the clip's number changes. The plain pointers are followed only while the holder
    // exists.
    if (std::exchange(value.shown, number) == number || !value.holder) return;
    Node& node = *value.node;
    switch (value.channel) {
        case Channel::X:
            // X and Y are separate slots, so the other half is read fresh from the node.
            return node.SetAnchoredPosition({number, node.AnchoredPosition().y});
        case Channel::Y:
            return node.SetAnchoredPosition({node.AnchoredPosition().x, number});
        case Channel::Rotation:
            return node.SetRotation(number);
        case Channel::ScaleX:
            return node.SetScale({number, node.Scale().y});
        case Channel::ScaleY:
            return node.SetScale({node.Scale().x, number});
        case Channel::Active:
            return node.SetActive(number != 0);
        default:
            *value.field = number;
    }
}

}  // namespace Engine
