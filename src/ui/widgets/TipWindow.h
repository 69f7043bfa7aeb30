#pragma once

#include "engine/scene/Component.h"

namespace Controller {

// A note that pops in, and goes again at the next touch or key.
class TipWindow : public Engine::Component {
public:
    void Bind(Engine::Binder& bind) override;

    void ShowTip();
    void HideTip();

private:
    void OnUpdate() override;

    bool isCanClose = false;
};

}  // namespace Controller
