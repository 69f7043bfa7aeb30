#pragma once

#include "core/amount/BigDecimal.h"
#include "engine/platform/DateTime.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
class Label;
}  // namespace Engine
namespace Ui {
class Dialog;
}

namespace Factory::Offline {

// Pays for the time since the base was last seen, once a launch, and from then on keeps that time saved.
// The launch of the very first visit only notes that there was one.
class OfflineManager : public Engine::Component {
public:
    static constexpr int DiamondRewardPrice = 30;
    // In hours.
    static constexpr int MaxOfflineTime = 2;

    void Bind(Engine::Binder& bind) override;
    // On the first entry of the base in a launch.
    void InitOfflineRevenue();

private:
    void WireButtons();
    void OpenOfflineRevenue();
    void CloseOfflineRevenue(int multiple);
    void StartRecording();
    void RecordOfflineTime();

    Engine::Ref<Ui::Dialog> offlineRevenue;
    Engine::Ref<Engine::Label> rewardText;
    Engine::Ref<Engine::Label> offlineTimeText;
    Engine::Ref<Engine::Label> maxTip;
    Engine::Ref<Engine::Button> diamondBtn;
    Engine::Ref<Engine::Button> adBtn;
    Engine::Ref<Engine::Button> closeBtn;

    Engine::DateTime offlineTime;
    BigDecimal offlineReward;
    bool isReceiveOfflineReward = false;
    // Ticks since the time was last saved.
    int tempTime = 0;
};

}  // namespace Factory::Offline
