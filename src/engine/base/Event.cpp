/*
 * Keeps an event's handlers as shared records and calls them in order. `Remove` only empties a
 * record's owner; the record itself goes at a later `Add`, with `Clear` or with the list. A raise
 * works on a copy of the list, so handlers can change the list while it runs.
 */
#include "engine/base/Event.h"

#include <algorithm>

#include "engine/base/Callback.h"

namespace Engine {
namespace {

int subscriptionCount = 0;
int lastSubscription = 0;

}  // namespace

int SubscriptionCount() { return subscriptionCount; }

namespace Detail {

struct HandlerList::Handler {
    Handler(const Object& owner, std::function<void(void*)> call) : owner(owner), call(std::move(call)) {
        ++subscriptionCount;
    }
    ~Handler() { --subscriptionCount; }

    // Emptied on removal, which tells a raise under way to skip it.
    Ref<const Object> owner;
    std::function<void(void*)> call;
    int id = ++lastSubscription;
};

HandlerList::~HandlerList() = default;

int HandlerList::Add(const Object& owner, std::function<void(void*)> call) {
    // Sweeps out removed handlers and those whose owner is destroyed. Until then they still count
    // in `SubscriptionCount`.
    std::erase_if(handlers, [](const auto& handler) { return !handler->owner; });
    return handlers.emplace_back(std::make_shared<Handler>(owner, std::move(call)))->id;
}

void HandlerList::Remove(int subscription) {
    for (const auto& handler : handlers) {
        if (handler->id == subscription) handler->owner = nullptr;
    }
}

void HandlerList::Remove(const Object& owner) {
    for (const auto& handler : handlers) {
        if (handler->owner == &owner) handler->owner = nullptr;
    }
}

void HandlerList::Clear() {
    // A raise under way holds these records in its copy, so clearing the list alone wouldn't stop
    // it.
    for (const auto& handler : handlers) handler->owner = nullptr;
    handlers.clear();
}

bool HandlerList::Has(const Object& owner) const {
    return std::ranges::any_of(handlers, [&](const auto& handler) { return handler->owner == &owner; });
}

void HandlerList::Raise(void* payload) {
    const auto snapshot = handlers;
    for (const auto& handler : snapshot) {
        // Checked right before the call, as an earlier handler may have removed this one or
        // destroyed its owner.
        if (handler->owner) Guarded([&] { handler->call(payload); });
    }
}

}  // namespace Detail
}  // namespace Engine
