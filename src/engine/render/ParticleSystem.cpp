/*
 * Runs particle effects: each late step ages and moves the living particles, then lets out those
 * that the rate and the bursts have made due, and Paint draws them from their age. Begin resets
 * the clock that RunEmission advances. While isEndAwaited is set, the step keeps running after
 * emission has ended, until this system and the layers below are done; then onStopped fires. Play,
 * Stop and Clear reach the enabled, active systems that Layers finds.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/base/Service.h"
#include "engine/platform/Random.h"
#include "engine/platform/Time.h"
#include "engine/render/Atlas.h"
#include "engine/scene/Binder.h"

namespace Engine {
namespace {

struct ParticleStream : RandomStream {};

float Draw(FloatRange range) { return Service<ParticleStream>().Range(range.min, range.max); }

template <class T>
T Choose(const std::vector<T>& choices) {
    return choices.at(Service<ParticleStream>().Range(0, static_cast<int>(choices.size())));
}

Vec2 Towards(float degrees) { return Vec2{1, 0}.Rotated(degrees); }

}  // namespace

void ParticleSystem::Bind(Binder& bind) {
    bind.Field("playOnEnable", playOnEnable);
    bind.Field("loop", loop);
    bind.Field("delay", delay);
    bind.Field("duration", duration);
    bind.Field("rate", rate);
    bind.Field("burst", bursts);
    bind.Field("time", time);
    bind.Field("shape", shape);
    bind.Field("radius", radius);
    bind.Field("box", box);
    bind.Field("direction", direction);
    bind.Field("spread", spread);
    bind.Field("space", space);
    bind.Field("sprite", sprites);
    bind.Field("color", colors);
    bind.Field("life", life);
    bind.Field("speed", speed);
    bind.Field("size", size);
    bind.Field("rotation", rotation);
    bind.Field("spin", spin);
    bind.Field("gravity", gravity);
    bind.Field("drag", drag);
    bind.Field("align", align);
    bind.Field("stretch", stretch);
    bind.Field("colorOverLife", colorOverLife);
    bind.Field("alphaOverLife", alphaOverLife);
    bind.Field("sizeOverLife", sizeOverLife);
    bind.Field("blend", blend);
}

// RunEmission stops at the first burst that is still to come, so they must be in order of time.
// The stable sort keeps bursts of equal time as they were listed.
void ParticleSystem::OnLoaded() { std::ranges::stable_sort(bursts, {}, &Burst::time); }

void ParticleSystem::OnEnable() {
    if (playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
    particles.clear();
    // With isEndAwaited cleared too, a disabled system does not go on to fire onStopped.
    isEmitting = isEndAwaited = false;
}

// Goes by the nodes' activity, so that it also holds while an activation is still running its steps.
std::vector<ParticleSystem*> ParticleSystem::Layers() const {
    std::vector<ParticleSystem*> layers = GetNode().GetAllInChildren<ParticleSystem>();
    std::erase_if(layers,
                  [](auto* layer) { return !layer->IsEnabled() || !layer->GetNode().IsActiveInTree(); });
    return layers;
}

void ParticleSystem::Play() {
    for (ParticleSystem* layer : Layers()) {
        // A layer that has stopped but still has particles starts again, and keeps them.
        if (!layer->isEmitting) layer->Begin();
    }
}

void ParticleSystem::Stop() {
    // Leaves isEndAwaited set, so the late step goes on moving the particles and reports the end
    // after the last one.
    for (ParticleSystem* layer : Layers()) layer->isEmitting = false;
}

void ParticleSystem::Clear() {
    for (ParticleSystem* layer : Layers()) layer->particles.clear();
}

bool ParticleSystem::IsPlaying() const {
    const auto isBusy = [](const ParticleSystem* layer) {
        return layer->isEmitting || !layer->particles.empty();
    };
    return isBusy(this) || std::ranges::any_of(Layers(), isBusy);
}

void ParticleSystem::Begin() {
    isEmitting = isEndAwaited = true;
    // A delay of 0.5 starts the clock at -0.5, and emission waits until it reaches 0.
    clock = -delay;
    nextBurst = 0;
    owed = 0;
}

// In the late step, so that particles start from where the frame has left the node.
void ParticleSystem::OnLateUpdate() {
    if (!isEndAwaited) return;
    // Real time is capped, so that a long frame doesn't throw the particles far ahead.
    const float seconds =
        time == TimeKind::Game ? Time::Delta() : std::min<float>(Time::RealDelta(), Time::kMaxGameDelta);
    // Moving comes first, so that new particles are painted at age 0, where they were born.
    Move(seconds);
    if (isEmitting && seconds > 0) RunEmission(seconds);
    if (IsPlaying()) return;
    // Cleared before the event, so that a handler can call Play without its new run being undone
    // here.
    isEndAwaited = false;
    onStopped();
}

void ParticleSystem::Move(float seconds) {
    // Downwards in the world, expressed in the node's space, where velocities are kept.
    // Normalizing stops the node's scale from changing the strength of gravity in its own units.
    const Vec2 down = GetNode().Transform().Inverse().Direction({0, -1}).Normalized();
    // Exponential decay gives the same loss of speed however time is divided: a drag of 2 over
    // half a second keeps about 0.37 of it.
    const float keptSpeed = std::exp(-drag * seconds);
    for (Particle& particle : particles) {
        particle.age += seconds;
        const Vec2 before = particle.velocity;
        particle.velocity = before * keptSpeed + down * (gravity * seconds);
        // Uses the mean of the old and new velocity. From rest, with gravity 10 and no drag, one
        // second gives speed 10 and a fall of 5, in one step or in many.
        particle.position += (before + particle.velocity) * (seconds / 2);
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleSystem::RunEmission(float seconds) {
    // Leaves out the part of the step that belongs to the delay: from -0.1, a step of 0.3 counts
    // as 0.2 seconds, which at a rate of 10 earns 2 particles.
    const double from = std::max(clock, 0.0);
    clock += seconds;
    if (clock < 0) return;

    // Without a loop, the rate earns nothing past the duration. The outer max matters when a late
    // burst keeps the system emitting beyond it, as the difference would then be negative.
    owed += rate * std::max((loop ? clock : std::min<double>(clock, duration)) - from, 0.0);
    // The fraction is carried over: of 2.5 owed, two come now and 0.5 waits for later steps.
    for (; owed >= 1; --owed) Emit(1);
    for (; nextBurst < bursts.size() && bursts[nextBurst].time <= clock; ++nextBurst)
        Emit(bursts[nextBurst].count);

    if (clock < duration) return;
    if (!loop) {
        // Bursts timed after the duration still hold the emission open until the last has come.
        isEmitting = nextBurst < bursts.size();
    } else if (duration > 0) {
        // Keeps the overshoot, so that loops don't drift: 1.1 in a duration of 1 goes on from 0.1.
        // With a duration of 0 there is no wrap, so the rate runs on and the bursts come once.
        clock = std::fmod(clock, duration);
        nextBurst = 0;
    }
}

void ParticleSystem::Emit(int count) {
    if (sprites.empty()) return;
    // Four particles over a full turn around 90 take a quarter each, the first between -90 and 0.
    // A count of 1 draws from the whole cone.
    for (int i = 0; i < count; ++i) {
        // Each takes its own slice of the cone, or a small burst would often come out lopsided.
        const float heading = direction + spread * ((i + Draw({0, 1})) / count - 0.5f);
        particles.push_back({.birthplace = GetNode().Transform(),
                             .sprite = Choose(sprites),
                             .color = Choose(colors),
                             .position = DrawPosition(heading),
                             .velocity = Towards(heading) * Draw(speed),
                             .life = Draw(life),
                             .size = Draw(size),
                             .rotation = Draw(rotation),
                             .spin = Draw(spin)});
    }
}

Vec2 ParticleSystem::DrawPosition(float heading) const {
    if (shape == Area::Point) return {};
    if (shape == Area::Box) return box * Vec2{Draw({-0.5f, 0.5f}), Draw({-0.5f, 0.5f})};
    // With a full turn, the place on the rim follows the heading, so particles fly outwards. A
    // narrower cone has its own heading, so the place gets an angle of its own.
    const Vec2 rim = Towards(spread >= kFullTurn ? heading : Draw({0, kFullTurn})) * radius;
    // The square root spreads particles evenly over the disc, as area grows with the square of the
    // radius; without it they would crowd the middle.
    return shape == Area::Ring ? rim : rim * std::sqrt(Draw({0, 1}));
}

void ParticleSystem::Paint(Painter& painter) {
    for (const Particle& particle : particles) {
        // A life of 0 counts as already at its end, which avoids dividing by zero.
        const float fraction = particle.life > 0 ? particle.age / particle.life : 1;
        Color color = particle.color * colorOverLife.At(fraction);
        color.a *= alphaOverLife.At(fraction);

        const Vec2 drawn = particle.sprite->Size();
        // A sprite of 200 by 100 with size 50 gets scale 0.25, and is drawn 50 by 25.
        const float scale = particle.size * sizeOverLife.At(fraction) / std::max(drawn.x, drawn.y);
        const Affine pose =
            Affine::From(particle.position, particle.rotation + (align ? particle.velocity.Angle() : 0),
                         {scale * (1 + stretch * particle.velocity.Length()), scale});
        // World particles use the transform stored at birth, so later movement of the node doesn't
        // carry them along.
        Painter placed = space == Space::Local ? painter.Within(pose)
                                               : painter.InWorld().Within(particle.birthplace * pose);
        placed.Draw(*particle.sprite, color, blend);
    }
}

}  // namespace Engine
