/*
 * Spawns nodes through the shared object pool and remembers each template name used, because the
 * names are the keys by which OnDestroy empties those pools. A timer that renews itself switches
 * off pieces that are locked and have no active cell.
 */
#include "puzzle/board/PoolManager.h"

#include "core/ObjectPool.h"
#include "engine/scene/Template.h"
#include "puzzle/board/Block.h"
#include "puzzle/board/ZumbloBlock.h"

using namespace Engine;

namespace Zumblo::Pool {
namespace {

constexpr float kRecycleSeconds = 60;

}  // namespace

Node& PoolManager::Spawn(const Template& source) {
    names.insert(source.name);
    return ObjectPool::Instance().Spawn(source.name, &source, GetNode());
}

void PoolManager::UnSpawnZumbloBlocks() {
    for (auto* piece : GetNode().GetAllInChildren<Block::ZumbloBlock>()) piece->Clear();
}

void PoolManager::UnSpawnAllBlocks() {
    UnSpawnZumbloBlocks();
    // This may meet cells that their piece has just cleared; the repeat is harmless, as their
    // soldier reference is already empty.
    for (auto* cell : GetNode().GetAllInChildren<Block::Block>()) cell->ClearAll();
}

void PoolManager::ScheduleRecycling() {
    After(kRecycleSeconds, [this] {
        for (auto* piece : GetNode().GetAllInChildren<Block::ZumbloBlock>()) {
            if (piece->IsSpent()) piece->GetNode().SetActive(false);
        }
        ScheduleRecycling();
    });
}

void PoolManager::OnDestroy() {
    Singleton::OnDestroy();
    for (const std::string& name : names) ObjectPool::Instance().ClearPool(name);
}

}  // namespace Zumblo::Pool
