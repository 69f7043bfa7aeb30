#pragma once

#include "engine/scene/Component.h"

namespace Zumblo::Enemy {

// Something that a boss sends flying. A soldier that it touches takes its damage.
class Projectile : public Engine::Component {
public:
    void Bind(Engine::Binder& bind) override;

    int damage = 0;

protected:
    // Flies for a frame, point first, unless it has arrived, which it answers. Arrival is thus noticed a
    // frame late, so that however long the frames are, it has touched what stands there.
    bool FlyTowards(Engine::Vec2 point);

private:
    float speed = 0;
};

}  // namespace Zumblo::Enemy
