#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

namespace Engine {

namespace Detail {

// What is left of an object for as long as anything refers to it.
struct Trace {
    int holders = 1;
    unsigned life = 0;
    bool exists = true;
};

class TraceHold {
public:
    TraceHold() = default;
    explicit TraceHold(Trace* adopted) : trace(adopted) {}
    TraceHold(const TraceHold& other) : trace(other.trace) {
        if (trace) ++trace->holders;
    }
    TraceHold(TraceHold&& other) noexcept : trace(std::exchange(other.trace, nullptr)) {}
    TraceHold& operator=(TraceHold other) noexcept {
        std::swap(trace, other.trace);
        return *this;
    }
    ~TraceHold();

    bool Exists() const { return trace && trace->exists; }
    Trace* operator->() const { return trace; }
    bool operator==(const TraceHold&) const = default;

private:
    Trace* trace = nullptr;
};

[[noreturn]] void ThrowEmptyRef();

}  // namespace Detail

// Anything that can be referred to weakly and can own subscriptions, scheduled calls and tweens: nodes,
// components, and any plain class that needs either.
class Object {
public:
    Object() : trace(new Detail::Trace) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { trace->exists = false; }

    // Ends the scheduled calls, routines and tweens that this object owns. Its subscriptions stay.
    void EndLife() { ++trace->life; }

private:
    template <class T>
    friend class Ref;
    friend class Life;

    Detail::TraceHold trace;
};

// A weak reference: empty once its object is destroyed. Going through an empty one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : object(target) {
        if (target) trace = static_cast<const Object*>(target)->trace;
    }
    Ref(T& target) : Ref(&target) {}

    T* Get() const { return trace.Exists() ? object : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const {
        if (!trace.Exists()) Detail::ThrowEmptyRef();
        return *object;
    }
    T* operator->() const { return &**this; }

private:
    T* object = nullptr;
    Detail::TraceHold trace;
};

// One life of an object. Work that is to happen later holds one, and is dropped when it is over.
class Life {
public:
    Life() = default;
    Life(const Object& object) : trace(object.trace), number(trace->life) {}

    bool IsOver() const { return !trace.Exists() || trace->life != number; }
    bool IsOf(const Object& object) const { return trace == object.trace && !IsOver(); }

private:
    Detail::TraceHold trace;
    unsigned number = 0;
};

}  // namespace Engine
