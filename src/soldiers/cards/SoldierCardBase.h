#pragma once

#include "core/types/SoldierType.h"
#include "engine/scene/Component.h"
#include "soldiers/cards/FragmentGauge.h"
#include "soldiers/cards/SoldierModel.h"

namespace Soldier {

// The card of one soldier: head, rarity, element, level, fragments and lock. It follows the collection's
// events, also while it is hidden. The template "Soldier/CardFace" has its parts.
class SoldierCardBase : public Engine::Component {
public:
    void Bind(Engine::Binder& bind) override;

    // `entry` is the collection's own.
    virtual void Init(const SoldierBaseInfo& soldier, SoldierUpgradeInfo& entry);
    // `Normal` empties the card.
    void UpdateInfo(SoldierType type);
    void NormalInfo();
    // Hides the card while a copy of it flies in from a point of the screen.
    void PlayAnim(Engine::Vec2 pos);

    // Null on an empty card.
    const SoldierBaseInfo* BaseInfo() const { return baseInfo; }
    SoldierUpgradeInfo* UpgradeInfo() const { return upgradeInfo; }

    bool IsInTeam = false;

protected:
    void OnLoaded() override;
    virtual void JudgeLock();
    bool Shows(SoldierType type) const;
    bool CanLevelUp() const;

    FragmentGauge fragments;
    // The mark of a team member.
    Engine::Ref<Engine::Node> selected;
    // The card stands in a team slot, and shows a member's model in place of its head.
    bool isBattle = false;

private:
    void RefreshInfo();
    void RefreshFragmentInfo();
    void RefreshHeadState();

    Engine::Ref<Engine::Image> cardBg;
    Engine::Ref<Engine::Image> elementIcon;
    Engine::Ref<Engine::Node> info;
    Engine::Ref<Engine::Node> headBg;
    Engine::Ref<Engine::Image> head;
    Engine::Ref<Engine::Image> rareIcon;
    Engine::Ref<Engine::Label> levelText;
    Engine::Ref<Engine::Node> lockImg;

    const SoldierBaseInfo* baseInfo = nullptr;
    SoldierUpgradeInfo* upgradeInfo = nullptr;
    SoldierModel soldierModel;
};

}  // namespace Soldier
