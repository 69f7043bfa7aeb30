#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "engine/scene/Node.h"

namespace Engine {
struct Sprite;
}

namespace Asset {

// Icons that burst from a point and then fly into a counter, with their sounds, in real time. It is only for
// show: grant the reward first. The defaults are those of a currency.
struct FlyIn {
    // An interface template, and the name of its pool.
    std::string item;
    // Replaces the template's picture.
    const Engine::Sprite* sprite = nullptr;
    int count = 10;

    // Each icon sets off `burstStep` after the one before, and goes up to `scatter` along each axis.
    float startScale = 3;
    float scatter = 300;
    float burstStep = 0.05f;
    // Then it hangs for `pause`, and `pauseStep` longer than the one before.
    float pause = 0;
    float pauseStep = 0;

    float flightTime = 0.5f;
    float endScale = 2;
    float spin = 720;
    // 0 for a straight flight.
    float arcHeight = 0.3f;

    // `from` is in the space of `parent`. `onFirstArrival` is the moment to rewrite the counter.
    void Play(Engine::Node& parent, Engine::Vec2 from, Engine::Node& target,
              const Engine::Callback& onFirstArrival) const;
};

}  // namespace Asset
