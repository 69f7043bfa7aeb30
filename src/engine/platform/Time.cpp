/*
 * Keeps one shared set of frame times, which Advance moves on and the other functions read.
 */
#include "engine/platform/Time.h"

#include <algorithm>

#include "engine/base/Service.h"

namespace Engine::Time {
namespace {

struct Times {
    double delta = 0;
    double realDelta = 0;
    double now = 0;
    double realNow = 0;
    long frameCount = 0;
    float scale = 1;
};

}  // namespace

float Delta() { return static_cast<float>(Service<Times>().delta); }
float RealDelta() { return static_cast<float>(Service<Times>().realDelta); }
double Now() { return Service<Times>().now; }
double RealNow() { return Service<Times>().realNow; }
long FrameCount() { return Service<Times>().frameCount; }
float Scale() { return Service<Times>().scale; }
void SetScale(float scale) { Service<Times>().scale = scale; }

void Advance(double realSeconds) {
    Times& times = Service<Times>();
    times.realDelta = realSeconds;
    // The cap comes after the scaling: a frame of 0.5 s at scale 1 moves game time by 0.1 and real
    // time by the full 0.5, so Now falls behind RealNow after a long frame.
    times.delta = std::min(realSeconds * times.scale, kMaxGameDelta);
    times.realNow += times.realDelta;
    times.now += times.delta;
    ++times.frameCount;
}

}  // namespace Engine::Time
