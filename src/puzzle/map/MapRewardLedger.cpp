/*
 * Marks rewards as earned and collects their contents in one waiting list until `TakeWaiting`
 * empties it. Both queueing methods go through `Queue`, which keeps the marks and the list in
 * step.
 */
#include "puzzle/map/MapRewardLedger.h"

#include <algorithm>

#include "core/save/Key.h"
#include "core/save/SavedRecord.h"

using GameData::MapItem;

namespace Map {

void MapRewardLedger::Load() {
    if (auto saved = GameData::LoadDictionary<MapItem, ClearanceMapLevelInfo>(Key::ClearanceMapRewardInfo))
        clearanceMapRewardInfo = std::move(*saved);
    for (const MapItem map : Engine::EnumValues<MapItem>()) clearanceMapRewardInfo[map];
}

void MapRewardLedger::QueueUpTo(const MapInfo& map, int levels) {
    for (const MapRewardInfo& reward : map.mapRewards) {
        if (reward.unlockLevel <= levels) Queue(map.mapItem, reward);
    }
}

void MapRewardLedger::QueueAt(const MapInfo& map, int levels) {
    for (const MapRewardInfo& reward : map.mapRewards) {
        if (reward.unlockLevel == levels) Queue(map.mapItem, reward);
    }
}

bool MapRewardLedger::IsEarned(MapItem map, const MapRewardInfo& reward) const {
    return std::ranges::count(clearanceMapRewardInfo.At(map).receiveRewardLevel, reward.unlockLevel) > 0;
}

void MapRewardLedger::Queue(MapItem map, const MapRewardInfo& reward) {
    // `unlockLevel` identifies a reward within its map, so it must be unique there. This check
    // lets `QueueUpTo` run repeatedly: with 5 already marked, a call for 10 adds only what is new.
    if (IsEarned(map, reward)) return;
    clearanceMapRewardInfo[map].receiveRewardLevel.push_back(reward.unlockLevel);
    canReceiveRewards.insert(canReceiveRewards.end(), reward.rewardInfos.begin(), reward.rewardInfos.end());
}

std::vector<Asset::RewardInfo> MapRewardLedger::TakeWaiting() {
    // The marks are written before the rewards leave, so the caller must grant what it receives.
    GameData::SaveDictionary(Key::ClearanceMapRewardInfo, clearanceMapRewardInfo);
    return std::exchange(canReceiveRewards, {});
}

}  // namespace Map
