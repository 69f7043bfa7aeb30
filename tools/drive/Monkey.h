#pragma once

#include "drive/Hand.h"

namespace Engine {
class RandomStream;
}

namespace Drive {

// A player without a plan: seeded taps, double taps, holds, drags and keys on whatever is shown. It leaves
// the button that quits alone.
class Monkey {
public:
    explicit Monkey(Session& session);

    void Play(double seconds);

private:
    void Act();
    Engine::Vec2 PickPoint();
    Engine::Vec2 AnyPoint();
    void Press(Engine::Vec2 point, double seconds = 0);

    Session& session;
    Engine::RandomStream& random;
    Hand hand;
};

}  // namespace Drive
