/*
 * Runs the production loop of one spawn slot. After a short delay a timer starts; when it ends, a
 * soldier is spawned and the next timer begins. Destroying the slot stops the timer and with it
 * the loop.
 */
#include "base/barracks/BarracksLocation.h"

#include "base/map/FactoryManager.h"
#include "base/soldiers/SoldierController.h"
#include "base/soldiers/Spawning.h"
#include "core/ObjectPool.h"
#include "core/ResourceManager.h"
#include "core/save/LocalData.h"
#include "engine/scene/Node.h"

using namespace Engine;
using Manager::ResourceManager;

namespace Factory::Building::Barracks {
namespace {

constexpr float kStartDelay = 0.5f;
constexpr Vec2 kGlowPoint{0, 1.5f};
constexpr float kGlowScale = 0.7f;

}  // namespace

void BarracksLocation::OnStart() {
    AfterReal(kStartDelay, [this] {
        StartCycle();
        // The glow is made once, as a child of the slot, and not again with later cycles.
        Node& glow = Instantiate(Templates::Get("Effect/BarracksCreate"), GetNode());
        glow.SetLocalPosition(kGlowPoint);
        glow.SetScale(kGlowScale);
    });
}

void BarracksLocation::StartCycle() {
    // A CreateSpeed of 6 with a multiple of 2 gives a 3-second cycle. A change made during a cycle
    // takes effect in the next one.
    const float seconds = CreateSpeed / GameData::LocalData::FactorySpeedMultiple();
    currentProgress.Start(GetNode().At("ProgressPoint").Position(), seconds, [this] {
        CreateSoldier();
        StartCycle();
    });
}

void BarracksLocation::CreateSoldier() {
    Node& parent = *FactoryManager::Instance()->ResourceParent;
    const Vec2 position = GetNode().Position();
    // The soldier is placed under the shared parent, not the slot, so the slot's position is first
    // converted to that parent's space.
    Node& soldier = ObjectPool::Instance().Spawn(
        "SoldierBase", ResourceManager::GetCharacterModel("SoldierBase"), parent.ToLocal(position), parent);
    soldier.Require<Character::SoldierController>().InitModel(
        "SoldierDefault", ResourceManager::GetCharacterModel("SoldierDefault"));
    SpawnSoldierEffect("FactoryCreateSoldier", position);
}

}  // namespace Factory::Building::Barracks
