#include "engine/world/Physics.h"

#include <iterator>

#include "engine/base/Service.h"

namespace Engine {
namespace {

struct Body {
    long ticket;
    const Node* node;
    Shape shape;
    Rect bounds;
};

// A body's extent along one axis.
struct Span {
    float min;
    float max;
    const Body* body;
};

// The bodies in order along one axis, and how many pairs of them that axis can't tell apart.
struct Sweep {
    Sweep(const std::vector<Body>& bodies, float Vec2::*axis) {
        spans.reserve(bodies.size());
        for (const Body& body : bodies)
            spans.push_back({body.bounds.min.*axis, body.bounds.max.*axis, &body});
        std::ranges::sort(spans, {}, &Span::min);
        for (auto span = spans.begin(); span != spans.end(); ++span)
            candidates += std::ranges::upper_bound(span, spans.end(), span->max, {}, &Span::min) - span;
    }

    std::vector<Span> spans;
    long candidates = 0;
};

void Tell(Node& node, Collider& other) {
    // By index, as a handler may add a component.
    for (size_t i = 0, count = node.Components().size(); i < count; ++i) {
        Component& component = *node.Components()[i];
        if (component.IsActive()) Guarded([&] { component.OnContact(other); });
    }
}

}  // namespace

std::vector<Collider*> Physics::OnLayers(int layerMask) {
    std::vector<Collider*> found;
    for (const auto& [ticket, collider] : Service<Physics>().colliders) {
        if (layerMask >> collider->GetNode().layer & 1) found.push_back(collider);
    }
    return found;
}

std::vector<Collider*> Physics::OverlapCircle(Vec2 centre, float radius, int layerMask) {
    std::vector<Collider*> found = OnLayers(layerMask);
    std::erase_if(found,
                  [&](Collider* collider) { return collider->WorldShape().DistanceTo(centre) > radius; });
    return found;
}

Collider* Physics::OverlapPoint(Vec2 point, int layerMask) {
    const std::vector<Collider*> found = OverlapCircle(point, 0, layerMask);
    return found.empty() ? nullptr : found.front();
}

Physics::Ticket Physics::Add(Collider& collider) {
    colliders[++lastTicket] = &collider;
    return lastTicket;
}

std::vector<Physics::Pair> Physics::FindOverlaps() const {
    std::vector<Body> bodies;
    bodies.reserve(colliders.size());
    for (const auto& [ticket, collider] : colliders) {
        const Shape shape = collider->WorldShape();
        bodies.push_back({ticket, &collider->GetNode(), shape, shape.Bounds()});
    }

    // Units walk in files, and a sweep across a file would have to try every pair in it.
    const Sweep alongX(bodies, &Vec2::x);
    const Sweep alongY(bodies, &Vec2::y);
    const std::vector<Span>& spans = (alongX.candidates < alongY.candidates ? alongX : alongY).spans;

    std::vector<Pair> pairs;
    for (size_t i = 0; i < spans.size(); ++i) {
        const Body& a = *spans[i].body;
        for (size_t j = i + 1; j < spans.size() && spans[j].min <= spans[i].max; ++j) {
            const Body& b = *spans[j].body;
            if (a.node != b.node && a.shape.Overlaps(b.shape))
                pairs.emplace_back(std::minmax(a.ticket, b.ticket));
        }
    }
    std::ranges::sort(pairs);
    return pairs;
}

void Physics::RunContacts() {
    const std::vector<Pair> before = std::exchange(touching, FindOverlaps());
    std::vector<Pair> begun;
    std::ranges::set_difference(touching, before, std::back_inserter(begun));

    for (const auto& [first, second] : begun) {
        if (!colliders.contains(first) || !colliders.contains(second)) continue;
        // Checked once for both sides: a bullet that goes on impact still hurts what it hit.
        Collider& a = *colliders[first];
        Collider& b = *colliders[second];
        Tell(a.GetNode(), b);
        Tell(b.GetNode(), a);
    }
}

}  // namespace Engine
