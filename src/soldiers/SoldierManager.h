#pragma once

#include "core/Singleton.h"
#include "soldiers/catalogue/SoldierData.h"
#include "soldiers/collection/SoldierCollection.h"
#include "soldiers/collection/TeamPresets.h"

namespace Soldier {

// The one door to the soldiers: the catalogue, the player's collection and the puzzle team.
class SoldierManager : public Singleton<SoldierManager> {
public:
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

    // The collection. Its entries stay at their addresses.
    SoldierUpgradeInfo& GetSoldierUpgradeData(SoldierType soldierType) {
        return collection.Entry(soldierType);
    }
    int GetSoldierReachCorrespondingLevelCount(int level) const { return collection.CountAtLevel(level); }
    SoldierType RandomGetSoldierFragment() { return collection.PickFragment(); }
    void AddSoldierFragment(SoldierType soldierType, int num);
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
    void JoinTeam(SoldierType type);
    void QuitTeam(SoldierType type);
    void SwitchTeam(bool isSwitch, int selectIndex);

    // Fixes the soldiers that the pieces of the next run carry.
    void UpdateBattleList();
    // Each with the template of its model.
    std::vector<std::pair<SoldierType, const Engine::Template*>> battleList;

protected:
    void OnCreate() override;

private:
    SoldierCollection collection;
    TeamPresets teams;

    std::vector<const Engine::Sprite*> itemBgSprites;
    std::vector<const Engine::Sprite*> rareSprites;
    std::vector<const Engine::Sprite*> elementSprites;
    std::vector<const Engine::Sprite*> elementBgSprites;
    std::vector<const Engine::Sprite*> elementShadowSprites;
};

}  // namespace Soldier
