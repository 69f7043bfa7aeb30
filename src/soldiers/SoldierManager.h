#pragma once

#include <memory>

#include "core/Singleton.h"
#include "soldiers/catalogue/SoldierData.h"
#include "soldiers/collection/SoldierCollection.h"
#include "soldiers/collection/TeamPresets.h"

namespace Zumblo::Soldier {
class SoldierCharacter;
}

namespace Soldier {

class SoldierCard;
class SoldierScreens;

// The one door to the soldiers: the catalogue, the player's collection, the puzzle team and their screens.
class SoldierManager : public Singleton<SoldierManager> {
public:
    SoldierManager();
    ~SoldierManager() override;
    void Bind(Engine::Binder& bind) override;

    // The catalogue. A look-up is null when there is no such record.
    const SoldierData& Catalogue() const { return SoldierData::Current(); }
    const SoldierBaseInfo* GetSoldierBaseData(SoldierType soldier) const;
    const TalentData* GetTalentInfo(std::string_view id) const;
    const ElementRestraint* GetElementRestraint(ElementalForce elementalForce) const;

    // The pictures of a rarity and of an element.
    const Engine::Sprite* GetCardBgImage(RareType rarity) const;
    const Engine::Sprite* GetRareImage(RareType rarity) const;
    const Engine::Sprite* GetElementImage(ElementalForce element) const;
    const Engine::Sprite* GetElementBaseImage(ElementalForce element) const;
    const Engine::Sprite* GetElementShadowImage(ElementalForce element) const;
    // Of an empty card, and of an empty team slot.
    const Engine::Sprite* NormalHeadBg = nullptr;
    const Engine::Sprite* ElementNormalBgSprites = nullptr;

    // The collection. Its entries stay at their addresses.
    SoldierUpgradeInfo& GetSoldierUpgradeData(SoldierType soldierType) {
        return collection.Entry(soldierType);
    }
    int GetSoldierReachCorrespondingLevelCount(int level) const { return collection.CountAtLevel(level); }
    SoldierType RandomGetSoldierFragment() { return collection.PickFragment(); }
    void AddSoldierFragment(SoldierType soldierType, int num);
    // The level-up rule: takes the fragments and the coins, or tells the player what is missing. After a
    // level-up it runs `onDone` and has the soldier's cards redrawn.
    void TryLevelUp(SoldierUpgradeInfo& entry, const Engine::Callback& onDone);
    // Records a level-up that has been applied to the entry. The caller raises `OnSoldierCardState`.
    void UpgradeSoldier(const SoldierUpgradeInfo& upgradeInfo);
    void SaveSoldierData() const { collection.Save(); }
    // The owned soldiers and the others, each from R to Ssr. The lists follow later unlocks.
    struct ListInfo {
        const SoldierInfoList& foundList;
        const SoldierInfoList& notFoundList;
    };
    ListInfo GetListInfo() { return {collection.Found(), collection.NotFound()}; }

    // The puzzle team. Joining and quitting here don't test the limits on its size.
    const std::vector<SoldierType>& TeamArray() const { return teams.Members(); }
    bool IsInTeam(SoldierType type) const { return teams.Has(type); }
    void JoinTeam(SoldierType type);
    void QuitTeam(SoldierType type);
    // For the player's controls: these refuse, with a toast, to overfill the team or to empty it. Their
    // buttons look live exactly while the team has room for one more, and keeps one without the soldier.
    bool TryJoinTeam(SoldierType type);
    bool TryQuitTeam(SoldierType type);
    bool CanJoinTeam() const;
    bool CanQuitTeam() const;
    // Redraws the team, after making `selectIndex` the current preset if `isSwitch`.
    void SwitchTeam(bool isSwitch, int selectIndex);

    // The screens. The detail and the resonance dialog each refuse to open over the other.
    SoldierScreens& Screens() { return *screens; }
    void OpenList();
    // Shows the tab's red dot exactly while some soldier has the fragments for a level.
    void ShowUpgradeTip();
    // Null until the soldier tab has been entered.
    SoldierCard* GetSoldierCard(SoldierType type) const;
    void OpenSoldierDetail(const SoldierBaseInfo& baseInfo, SoldierUpgradeInfo& upgradeInfo,
                           const SoldierCard* targetCard);
    // The detail of a soldier at level 30, as reward icons and lists of odds show it.
    void OpenSoldierPreview(SoldierType type);
    void CloseSoldierDetail();
    // The detail's upgrade button.
    void UpgradeSoldier();
    void OpenResonanceDetail();
    void CloseResonanceDetail();
    void OpenTalentDetail(const TalentData& talentData);
    void CloseTalentDetail();

    // Fixes the soldiers that the pieces of the next run carry.
    void UpdateBattleList();
    // Each with the template of its model.
    std::vector<std::pair<SoldierType, const Engine::Template*>> battleList;

    // A new unit of a random member of the battle list, for a cell to carry.
    Zumblo::Soldier::SoldierCharacter& GetSoldier();
    // One that drops into battle from a point of the world.
    Zumblo::Soldier::SoldierCharacter& SpawnSoldier(Engine::Vec2 startPos);
    // Any unit in play, on the board or on the road; null when there is none.
    Zumblo::Soldier::SoldierCharacter* GetRandomSoldier() const;
    void MoveDownAudio();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    SoldierCollection collection;
    TeamPresets teams;
    std::unique_ptr<SoldierScreens> screens;
    Engine::Timer landingSoundBlock;

    std::vector<const Engine::Sprite*> itemBgSprites;
    std::vector<const Engine::Sprite*> rareSprites;
    std::vector<const Engine::Sprite*> elementSprites;
    std::vector<const Engine::Sprite*> elementBgSprites;
    std::vector<const Engine::Sprite*> elementShadowSprites;
};

}  // namespace Soldier
