/*
 * Takes a building from locked plot to sale to finished model. A tap on a plot for sale starts the
 * payment, whose callback saves the new state, shows the building and offers the next one.
 */
#include "base/buildings/BuildingSite.h"

#include "base/buildings/SaleSign.h"
#include "core/audio/Audio.h"
#include "economy/AssetManager.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Template.h"

using namespace Engine;

namespace Factory::Building {

void BuildingSite::Bind(Binder& bind) { bind.Field("id", id); }

void BuildingSite::OpenDetail() {
    if (IsDone()) return OpenPanel();
    // A locked plot ignores the tap.
    if (State() != BuildState::Upgrade) return;
    Audio::Play(Audio::AudioType::BuildDone);
    Asset::AssetManager::Instance()->AssetConsumptionMoney(UnlockPrice(), [this] {
        SetBuildState(BuildState::Done);
        ShowBuiltState();
        OfferNextBuilding();
    });
}

void BuildingSite::PutOnSale() {
    SetBuildState(BuildState::Upgrade);
    ShowLockState();
}

void BuildingSite::ShowLockState() {
    // The plot is made once; putting it on sale later just updates its sign.
    if (!lockMachine)
        lockMachine = Instantiate(Templates::Get(std::string("Factory/") + LockModel()), GetNode());
    lockMachine->Require<SaleSign>().Show(UnlockPrice(), State() == BuildState::Upgrade);
}

Node& BuildingSite::Erect(const std::string& model, Vec2 smokePoint) {
    // A building loaded as already built has no plot, so it appears without smoke.
    if (lockMachine) {
        lockMachine->Destroy();
        Instantiate(Templates::Get("Effect/SmokeEffect"), GetNode()).SetLocalPosition(smokePoint);
    }
    return Instantiate(Templates::Get("Factory/" + model), GetNode());
}

}  // namespace Factory::Building
