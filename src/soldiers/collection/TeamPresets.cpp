/*
 * Loads, changes and saves the puzzle team's line-ups, each under its own numbered key. Load comes
 * first and only once, since it appends the presets that the other methods index into. Join and
 * Quit touch the current preset alone, and save it only when it changed.
 */
#include "soldiers/collection/TeamPresets.h"

#include <algorithm>

#include "core/save/Key.h"
#include "core/save/SavedRecord.h"
#include "soldiers/catalogue/SoldierData.h"

namespace Soldier {

namespace {

std::string PresetKey(int index) { return Key::ZumbloTeamArray + std::to_string(index); }

}  // namespace

void TeamPresets::Load(int presetCount) {
    for (int index = 0; index < presetCount; ++index) {
        auto members =
            GameData::LoadList<SoldierType>(PresetKey(index)).value_or(std::vector{SoldierType::Rita});
        // A saved list that held only Normal ends up empty; Rita stands in only when no list was
        // loaded.
        std::erase(members, SoldierType::Normal);
        allTeamArray.push_back(std::move(members));
    }
    curSelectTeamIndex = GameData::LoadInt(Key::ZumbloTeamSelectIndex, 0, presetCount - 1).value_or(0);
}

void TeamPresets::Select(int index) {
    curSelectTeamIndex = index;
    GameData::SaveInt(Key::ZumbloTeamSelectIndex, index);
}

bool TeamPresets::Has(SoldierType type) const { return std::ranges::count(Members(), type) > 0; }

int TeamPresets::CountOf(ElementalForce element) const {
    return static_cast<int>(std::ranges::count_if(Members(), [&](SoldierType member) {
        // Each member needs a record in the catalogue, because the lookup answers null for an
        // unknown type.
        return SoldierData::Current().GetSoldierBaseData(member)->elementalForce == element;
    }));
}

bool TeamPresets::Join(SoldierType type) {
    if (Has(type)) return false;
    allTeamArray[curSelectTeamIndex].push_back(type);
    SaveTeamData();
    return true;
}

bool TeamPresets::Quit(SoldierType type) {
    if (std::erase(allTeamArray[curSelectTeamIndex], type) == 0) return false;
    SaveTeamData();
    return true;
}

void TeamPresets::SaveTeamData() const { GameData::SaveList(PresetKey(curSelectTeamIndex), Members()); }

}  // namespace Soldier
