#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

namespace Zumblo {

// The offer to go on with a lost run, under a countdown in real time.
class RevivePanel : public Engine::Component {
public:
    struct Offer {
        int diamonds;
        int revivesLeft;
        bool hasFreeRevive;
    };

    void Open(const Offer& offer, Engine::Callback onTimeUp);
    // Stops the countdown, and takes no more presses.
    void Close();

private:
    void OnLoaded() override;
    void Fade(float dimmerAlpha, float contentAlpha);
    void StartCountdown(Engine::Callback onTimeUp);

    Engine::Tween motion;
    Engine::Tween countdown;
    float secondsLeft = 0;
};

}  // namespace Zumblo
