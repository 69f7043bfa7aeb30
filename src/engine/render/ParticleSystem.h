#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/render/Painter.h"
#include "engine/render/ParticleValues.h"

namespace Engine {

// Lets out short-lived sprites, in the world or in the interface. Lengths are in the node's own units, so
// scaling, turning or mirroring the node does so to the effect; only gravity always pulls down the screen.
// An effect of several layers is a system with others on nodes below it, and the operations take in those.
// Disabling a system clears it.
class ParticleSystem : public Visual {
public:
    enum class Area { Point, Circle, Ring, Box };
    // Whether particles go along with the node, or stay where they were let out.
    enum class Space { Local, World };

    void Bind(Binder& bind) override;
    void Paint(Painter& painter) override;

    // Starts from the beginning, unless it is emitting already.
    void Play();
    // Ends the emission; the particles live on to their end.
    void Stop();
    // Removes the particles.
    void Clear();
    // Whether there are particles or more are to come.
    bool IsPlaying() const;
    // Of this system alone.
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    // Once after each play, when this system and all below it have ended.
    Event<> onStopped;

    // When. `rate` particles a second come for `duration`, or for ever in a loop, whose bursts come again
    // every `duration`.
    bool playOnEnable = true;
    bool loop = false;
    float delay = 0;
    float duration = 0;
    float rate = 0;
    std::vector<Burst> bursts;
    TimeKind time = TimeKind::Game;

    // Where, and which way: a cone `spread` degrees wide. With the full turn, particles fly outwards from
    // the middle of a circle or ring.
    Area shape = Area::Point;
    float radius = 1;
    Vec2 box{1, 1};
    float direction = 90;
    float spread = kFullTurn;
    Space space = Space::Local;

    // What each particle draws at birth. The size is that of the sprite's longer side.
    std::vector<const Sprite*> sprites;
    std::vector<Color> colors{kWhite};
    FloatRange life{1, 1};
    FloatRange speed;
    FloatRange size{1, 1};
    FloatRange rotation;
    FloatRange spin;

    // How it goes on. The curves multiply what it drew.
    float gravity = 0;
    // Without gravity a particle comes to rest after speed / drag.
    float drag = 0;
    // Turns the sprite's right side the way it flies.
    bool align = false;
    // Widens the sprite by this fraction for each unit of speed.
    float stretch = 0;
    LifeCurve<Color> colorOverLife{{kWhite}};
    LifeCurve<float> alphaOverLife{{1}};
    LifeCurve<float> sizeOverLife{{1}};
    Blend blend = Blend::Normal;

protected:
    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static constexpr float kFullTurn = 360;

    struct Particle {
        // The node's transform at birth.
        Affine birthplace;
        const Sprite* sprite;
        Color color;
        Vec2 position;
        Vec2 velocity;
        float life;
        float size;
        float rotation;
        float spin;
        float age = 0;
    };

    void OnLateUpdate() override;

    std::vector<ParticleSystem*> Layers() const;
    void Begin();
    void Move(float seconds);
    void RunEmission(float seconds);
    void Emit(int count);
    Vec2 DrawPosition(float heading) const;

    std::vector<Particle> particles;
    bool isEmitting = false;
    bool isEndAwaited = false;
    // Below zero during the delay.
    double clock = 0;
    size_t nextBurst = 0;
    // The part of a particle that the rate has earned so far.
    double owed = 0;
};

}  // namespace Engine
