/*
 * Makes the units of a run from the battle list and finds them again by their tag. A unit is a
 * pooled body with a pooled model under it, and the body's component is initialised once the model
 * is in place. A unit that drops in is made the same way, then placed at its start and sent down.
 */
#include "core/ObjectPool.h"
#include "core/ResourceManager.h"
#include "core/audio/Audio.h"
#include "engine/platform/Random.h"
#include "engine/scene/Scene.h"
#include "puzzle/flow/MainManager.h"
#include "puzzle/units/SoldierCharacter.h"
#include "puzzle/units/UnitTags.h"
#include "soldiers/SoldierManager.h"

// The operations of the soldier manager that make and find the units of a run.

using namespace Engine;
using Zumblo::Soldier::SoldierCharacter;

namespace Soldier {
namespace {

// Soldiers that land within this many real seconds of each other sound once.
constexpr float kLandingSoundGap = 0.5f;

}  // namespace

SoldierCharacter& SoldierManager::GetSoldier() {
    ObjectPool& pool = ObjectPool::Instance();
    Node& body = pool.Spawn("SoldierBlock", Manager::ResourceManager::GetCharacterModel("SoldierBlock"),
                            *Main::MainManager::Instance()->ResourceParent);
    // The pick needs a filled battleList, which UpdateBattleList prepares for the run.
    const auto& [type, model] = Random::Pick(battleList);
    // The pool name carries the type, which keeps the models of different soldiers apart, while
    // the node gets the same name whichever soldier it shows.
    pool.Spawn("Soldier" + EnumName(type), model, body).name = "Model";
    auto& soldier = body.Require<SoldierCharacter>();
    soldier.Init(type);
    return soldier;
}

SoldierCharacter& SoldierManager::SpawnSoldier(Vec2 startPos) {
    SoldierCharacter& soldier = GetSoldier();
    soldier.GetNode().SetPosition(startPos);
    soldier.MoveDown();
    return soldier;
}

SoldierCharacter* SoldierManager::GetRandomSoldier() const {
    const std::vector<Node*> soldiers = Scene::Current().FindWithTag(Zumblo::UnitTags::kSoldier);
    return soldiers.empty() ? nullptr : Random::Pick(soldiers)->Get<SoldierCharacter>();
}

void SoldierManager::MoveDownAudio() {
    // A silent landing doesn't extend the block: of landings at 0, 0.3 and 0.6 seconds, the first
    // and the third sound.
    if (landingSoundBlock.IsPending()) return;
    Audio::Play(Audio::AudioType::SoldierDown);
    landingSoundBlock = AfterReal(kLandingSoundGap, [] {});
}

}  // namespace Soldier
