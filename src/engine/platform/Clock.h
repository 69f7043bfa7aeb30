#pragma once

namespace Engine {

// The wall clock, which the player can set to anything. Frame times come from `Time`.
class Clock {
public:
    virtual ~Clock() = default;
    // Since 1970-01-01 00:00:00 universal time.
    virtual double UtcSeconds() const = 0;
    // Local time minus universal time.
    virtual int UtcOffsetSeconds() const = 0;

    // The clock that was handed to the running App.
    static const Clock& Current();
};

class SystemClock : public Clock {
public:
    double UtcSeconds() const override;
    int UtcOffsetSeconds() const override;
};

// A clock that moves only when it is told to.
class ManualClock : public Clock {
public:
    double UtcSeconds() const override { return utcSeconds; }
    int UtcOffsetSeconds() const override { return utcOffsetSeconds; }

    double utcSeconds = 0;
    int utcOffsetSeconds = 0;
};

}  // namespace Engine
