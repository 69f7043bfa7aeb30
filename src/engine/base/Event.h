#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Ref.h"

namespace Engine {

namespace Detail {

// All of an event that doesn't depend on its payload.
class HandlerList {
public:
    HandlerList() = default;
    HandlerList(const HandlerList&) = delete;
    HandlerList& operator=(const HandlerList&) = delete;
    ~HandlerList();

    void Remove(int subscription);
    // Removes all that `owner` added.
    void Remove(const Object& owner);
    void Clear();
    bool Has(const Object& owner) const;

protected:
    int Add(const Object& owner, std::function<void(void*)> call);
    void Raise(void* payload);

private:
    struct Handler;
    std::vector<std::shared_ptr<Handler>> handlers;
};

}  // namespace Detail

// The subscriptions that all events hold between them, for watching growth.
int SubscriptionCount();

// Handlers that are called in the order they were added. Each has an owner and ends with it. A handler may
// add and remove handlers: one added is called from the next raise on, one removed is not called again.
template <class... Args>
class Event : public Detail::HandlerList {
public:
    // The answer identifies the subscription for `Remove`, and is never 0.
    template <class Handler>
    int Add(const Object& owner, Handler handler) {
        return HandlerList::Add(owner, [handler = std::move(handler)](void* payload) mutable {
            std::apply(handler, *static_cast<std::tuple<Args...>*>(payload));
        });
    }

    void operator()(Args... args) {
        std::tuple<Args...> payload{args...};
        Raise(&payload);
    }
};

}  // namespace Engine
