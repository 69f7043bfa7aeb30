#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
class Image;
class Label;
}  // namespace Engine

namespace Ui {

// The panel of the day's cumulative rewards: a cell for each tier, and one button that claims all that are
// due.
class CumulativeAdsRewards : public Engine::Component {
public:
    void Bind(Engine::Binder& bind) override;

private:
    void OnEnable() override { Refresh(); }
    void OnStart() override;
    void OnDisable() override { StopPulse(); }

    void Refresh();
    void Claim();
    void StopPulse();

    Engine::Ref<Engine::Node> rewardList;
    Engine::Ref<Engine::Image> progress;
    Engine::Ref<Engine::Label> watchCount;
    Engine::Ref<Engine::Button> receiveBtn;
    Engine::Tween pulse;
};

}  // namespace Ui
