#pragma once

#include <map>
#include <utility>
#include <vector>

#include "engine/world/Collider.h"

namespace Engine {

// The active colliders, their contacts, and queries over them. A query sees the nodes where they are now,
// and answers in the order in which the colliders were enabled. Bit n of a mask stands for node layer n.
class Physics {
public:
    static constexpr int kAllLayers = -1;

    static std::vector<Collider*> OverlapCircle(Vec2 centre, float radius, int layerMask = kAllLayers);
    // The first collider that holds the point, or null.
    static Collider* OverlapPoint(Vec2 point, int layerMask = kAllLayers);
    static std::vector<Collider*> OnLayers(int layerMask);

    // For the App: tells of the pairs that overlap now and didn't at the last call.
    void RunContacts();

private:
    friend class Collider;
    // A collider gets a new ticket each time it is enabled, so it then meets its neighbours anew.
    using Ticket = long;
    using Pair = std::pair<Ticket, Ticket>;

    Ticket Add(Collider& collider);
    void Remove(Ticket ticket) { colliders.erase(ticket); }
    std::vector<Pair> FindOverlaps() const;

    std::map<Ticket, Collider*> colliders;
    Ticket lastTicket = 0;
    // Sorted.
    std::vector<Pair> touching;
};

}  // namespace Engine
