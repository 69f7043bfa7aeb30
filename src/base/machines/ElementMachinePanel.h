#pragma once

#include <string_view>

#include "base/buildings/UpgradeRow.h"
#include "base/machines/TalentRow.h"
#include "base/team/TrainingBar.h"

namespace Factory::Building::ElementMachine {

class ElementMachineController;

// What the machines' panel shows of one machine: its soldier, its talents and its two upgrades.
class ElementMachinePanel : public Engine::Object {
public:
    void Bind(Engine::Binder& bind);
    void Wire();

    void Show(ElementMachineController& machine);
    void RefreshUpgradeButtons();
    void RefreshTraining();
    void OpenTalentTip();
    void OpenSoldierLevelTip();

private:
    void RefreshSoldierTab();
    void RefreshDamageInfo();
    void RefreshCriticalHitInfo();
    void ChangeSoldier();
    void UpgradeDamage();
    void UpgradeCriticalHit();
    void ShowDamageGain();
    void ShowTip(Engine::Node& anchor, float scale, std::string_view term);

    Engine::Ref<ElementMachineController> curOpenElementMachine;
    Engine::Ref<Engine::Label> title;
    Engine::Ref<Engine::Node> soldierTab;
    Soldier::TrainingBar training;
    UpgradeRow damageRow;
    UpgradeRow criticalHitRow;
    Engine::Ref<Engine::Label> damageText;
    TalentRow talents;

    // Rises from the button with what a damage level adds.
    Engine::Ref<Engine::Node> upgradeDamageAnim;
    Engine::Tween upgradeDamageTextAnim;

    // One bubble serves both tips, and moves to the anchor of the one that is asked for.
    Engine::Ref<Engine::Node> talentTipContent;
    Engine::Ref<Engine::Node> talentTip;
    Engine::Ref<Engine::Node> soldierLevelTip;
    Engine::Tween tipFade;
};

}  // namespace Factory::Building::ElementMachine
