#pragma once

#include "engine/scene/Component.h"

namespace Ui {

// Carries its node across its parent in real time, and brings it in again at the other side: a cloud.
class Drift : public Engine::Component {
public:
    void Bind(Engine::Binder& bind) override;

private:
    void OnUpdate() override;

    // Units a second, to the right.
    float speed = 0;
};

}  // namespace Ui
