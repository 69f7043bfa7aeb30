#pragma once

#include "soldiers/cards/FragmentGauge.h"
#include "soldiers/cards/SoldierModel.h"
#include "soldiers/collection/SoldierUpgradeInfo.h"
#include "soldiers/screens/LevelUpButton.h"
#include "soldiers/screens/SkillPanel.h"

namespace Engine {
class Button;
}
namespace Ui {
class Dialog;
}

namespace Soldier {

class CardSelection;

// The dialog of one soldier: its model, values and skills, and the buttons that level it up and put it in
// the team. Opened from anywhere but the roster, it leaves out growth, training and the team.
class SoldierDetail : public Engine::Object {
public:
    explicit SoldierDetail(CardSelection& selection) : selection(selection) {}

    void Bind(Engine::Binder& bind);
    void Start();

    bool IsOpen() const;
    void Open(const SoldierBaseInfo& soldier, SoldierUpgradeInfo& entry, bool fromRoster);
    // Shows what the soldier can become, with an entry that is no part of the collection.
    void OpenPreview(const SoldierBaseInfo& soldier);
    void Close();
    void UpgradeSoldier();

private:
    void Refresh();
    void RefreshDetailInfo();
    void RefreshTeamButtons();
    void Celebrate();

    CardSelection& selection;
    Engine::Ref<Ui::Dialog> soldierDetail;
    Engine::Ref<Engine::Label> nameText;
    Engine::Ref<Engine::Image> cardBg;
    Engine::Ref<Engine::Node> headBg;
    Engine::Ref<Engine::Image> levelUpFlash;
    Engine::Ref<Engine::Label> levelText;
    Engine::Ref<Engine::Image> rareImage;
    Engine::Ref<Engine::Image> elementImage;
    Engine::Ref<Engine::Label> attackText;
    Engine::Ref<Engine::Label> attackUpText;
    Engine::Ref<Engine::Label> speedText;
    Engine::Ref<Engine::Label> speedUpText;
    Engine::Ref<Engine::Label> describeText;
    LevelUpButton upgradeBtn;
    Engine::Ref<Engine::Node> bottomBtn;
    Engine::Ref<Engine::Button> joinBtn;
    Engine::Ref<Engine::Button> quitBtn;
    Engine::Ref<Engine::Button> toStoreWindow;
    FragmentGauge fragments;
    SkillPanel skills;
    SoldierModel model;

    const SoldierBaseInfo* openBaseInfo = nullptr;
    SoldierUpgradeInfo* openUpgradeInfo = nullptr;
    SoldierUpgradeInfo previewInfo;
    bool isFromRoster = false;
};

}  // namespace Soldier
