#pragma once

#include <vector>

#include "core/save/Dictionary.h"
#include "puzzle/map/MapInfo.h"

namespace Map {

// The `unlockLevel` of each reward of one map that has been given out.
struct ClearanceMapLevelInfo {
    std::vector<int> receiveRewardLevel;

    void Fields(Engine::Record& record) { record.Field("receiveRewardLevel", receiveRewardLevel); }
};

// Which map rewards the player has earned, and which of them still wait to be taken. Only taking them is
// saved, so what waits when the game ends is earned again at the next start.
class MapRewardLedger {
public:
    void Load();

    // Queue the map's rewards for at most, or for exactly, that many levels. None is queued twice.
    void QueueUpTo(const MapInfo& map, int levels);
    void QueueAt(const MapInfo& map, int levels);

    bool IsEarned(GameData::MapItem map, const MapRewardInfo& reward) const;
    bool HasWaiting() const { return !canReceiveRewards.empty(); }
    // Hands over all that waits, for the caller to grant.
    std::vector<Asset::RewardInfo> TakeWaiting();

private:
    void Queue(GameData::MapItem map, const MapRewardInfo& reward);

    GameData::Dictionary<GameData::MapItem, ClearanceMapLevelInfo> clearanceMapRewardInfo;
    std::vector<Asset::RewardInfo> canReceiveRewards;
};

}  // namespace Map
