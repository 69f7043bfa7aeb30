/*
 * Keeps the saved progress of the soldiers and, on demand, two lists of catalogue records split by
 * ownership. Load comes first, because the lists are built once, from the entries as they stand at
 * the first call to Found or NotFound. After that a new level alone doesn't move a soldier between
 * the lists; MarkFound does. AddFragments saves at once, while a caller that changes an entry
 * through Entry has to call Save itself.
 */
#include "soldiers/collection/SoldierCollection.h"

#include <algorithm>
#include <climits>

#include "core/save/Key.h"
#include "core/save/SavedRecord.h"
#include "core/utils/WeightedPick.h"
#include "soldiers/catalogue/SoldierData.h"

namespace Soldier {

namespace {

constexpr std::array kStartingSoldiers{SoldierType::Carinen, SoldierType::Gosier, SoldierType::Rita,
                                       SoldierType::Vesta, SoldierType::Reinosa};
// Far beyond play, and low enough for the price of a level to fit an int.
constexpr int kMaxSavedLevel = 1'000'000;

constexpr float kFreshWeight = 20;
constexpr float kWeightLostPerFragment = 0.01f;
constexpr std::array<float, 3> kWeightByRarity{15, 8, 0};

// The sort is stable, so soldiers of one rarity keep the order in which they were added.
void SortByRarity(SoldierInfoList& list) { std::ranges::stable_sort(list, {}, &SoldierBaseInfo::rareType); }

}  // namespace

void SoldierCollection::Load() {
    auto saved = GameData::LoadDictionary<SoldierType, SoldierUpgradeInfo>(Key::SoldierData);
    if (!saved) {
        for (const SoldierType type : kStartingSoldiers) Entry(type).level = 1;
        return;
    }
    soldierUpgradeData = std::move(*saved);
    soldierUpgradeData.Remove(SoldierType::Normal);
    // The dictionary's key decides the type, whatever the saved entry says. A negative fragment
    // count becomes 0, which the sum in AddFragments relies on.
    for (auto& [type, entry] : soldierUpgradeData)
        entry = {type, std::clamp(entry.level, 0, kMaxSavedLevel), std::max(entry.fragmentCount, 0)};
}

void SoldierCollection::Save() const { GameData::SaveDictionary(Key::SoldierData, soldierUpgradeData); }

SoldierUpgradeInfo& SoldierCollection::Entry(SoldierType type) {
    SoldierUpgradeInfo& entry = soldierUpgradeData[type];
    // A new entry would otherwise carry the default type, Rita.
    entry.type = type;
    return entry;
}

void SoldierCollection::AddFragments(SoldierType type, int count) {
    int& held = Entry(type).fragmentCount;
    // Stops at INT_MAX instead of overflowing: with 10 below the limit, adding 50 adds 10.
    held += std::min(count, INT_MAX - held);
    Save();
}

int SoldierCollection::CountAtLevel(int level) const {
    return static_cast<int>(std::ranges::count_if(
        soldierUpgradeData, [&](const auto& pair) { return pair.second.level >= level; }));
}

bool SoldierCollection::CanAnyLevelUp() const {
    return std::ranges::any_of(soldierUpgradeData, [](const auto& pair) {
        // Soldiers at level 0 count too, as 3 fragments are enough to unlock one.
        return SoldierBaseInfo::IsCanLevelUp(pair.second.fragmentCount, pair.second.level);
    });
}

SoldierType SoldierCollection::PickFragment() {
    const auto weight = [&](const SoldierBaseInfo& soldier) {
        const SoldierUpgradeInfo& entry = Entry(soldier.type);
        const auto progress =
            static_cast<float>(soldier.GetTotalFragmentCount(entry.level, entry.fragmentCount));
        // An R soldier at level 2 with 4 fragments has progress 19 and weighs (20 - 0.19) * 15 =
        // 297.15. The rarity is the index into the table, so the weights must follow the order of
        // RareType.
        return (kFreshWeight - kWeightLostPerFragment * progress) *
               kWeightByRarity[static_cast<int>(soldier.rareType)];
    };
    const SoldierBaseInfo* picked = Utils::WeightedPick(SoldierData::Current().soldierList, weight);
    return picked ? picked->type : SoldierType::Rita;
}

const SoldierInfoList& SoldierCollection::Found() {
    InitListInfo();
    return FoundInfoList;
}

const SoldierInfoList& SoldierCollection::NotFound() {
    InitListInfo();
    return NotFoundInfoList;
}

void SoldierCollection::MarkFound(SoldierType type) {
    const SoldierBaseInfo* soldier = SoldierData::Current().GetSoldierBaseData(type);
    // This also returns when the lists aren't built yet; InitListInfo will then read the ownership
    // from the entry.
    if (std::erase(NotFoundInfoList, soldier) == 0) return;
    FoundInfoList.push_back(soldier);
    SortByRarity(FoundInfoList);
}

void SoldierCollection::InitListInfo() {
    if (std::exchange(isInitListInfo, true)) return;
    for (const SoldierBaseInfo& soldier : SoldierData::Current().soldierList)
        (Entry(soldier.type).IsOwned() ? FoundInfoList : NotFoundInfoList).push_back(&soldier);
    SortByRarity(FoundInfoList);
    SortByRarity(NotFoundInfoList);
}

}  // namespace Soldier
