#pragma once

#include "core/types/SoldierType.h"
#include "engine/scene/Component.h"
#include "soldiers/cards/FragmentGauge.h"
#include "soldiers/cards/SoldierModel.h"

namespace Soldier {

// A slot of the puzzle team, on the soldier tab or the home screen: a member on its element's pedestal, or
// a vacant place.
class SoldierBattleCard : public Engine::Component {
public:
    void Bind(Engine::Binder& bind) override;

    // Fills the slots that are the children of `slots` with the current team, and empties the rest.
    static void ShowTeam(Engine::Node& slots);
    // `Normal` empties the slot.
    void UpdateInfo(SoldierType type);

private:
    void OnLoaded() override;
    void RefreshInfo();
    void OpenControl();

    Engine::Ref<Engine::Node> info;
    Engine::Ref<Engine::Node> vacancy;
    Engine::Ref<Engine::Image> cardBg;
    Engine::Ref<Engine::Node> headBg;
    Engine::Ref<Engine::Label> levelText;
    FragmentGauge fragments;
    // A slot of the home screen, which leads to the soldier tab.
    bool isMain = false;
    Engine::Vec2 modelScale{72, 72};

    const SoldierBaseInfo* baseInfo = nullptr;
    SoldierUpgradeInfo* upgradeInfo = nullptr;
    SoldierModel soldierModel;
};

}  // namespace Soldier
