#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "base/buildings/BuildState.h"
#include "base/buildings/BuildingBase.h"
#include "core/amount/BigDecimal.h"
#include "engine/base/Math.h"

namespace Factory::Building {

// A building that has to be bought. Until then its plot shows a price, and a tap pays it; afterwards a tap
// opens its panel.
class BuildingSite : public BuildingBase {
public:
    void Bind(Engine::Binder& bind) override;
    void OpenDetail() override;

    // Names its record in the table of works, and its entry in the save.
    const std::string& BuildingId() const { return id; }
    virtual BuildState State() const = 0;
    bool IsDone() const { return State() == BuildState::Done; }
    // Saves the state, and changes nothing that is shown.
    virtual void SetBuildState(BuildState state) = 0;
    void PutOnSale();

protected:
    void ShowLockState();
    // Puts the base template `model` in the place of the plot, which goes up in smoke at `smokePoint`.
    Engine::Node& Erect(const std::string& model, Engine::Vec2 smokePoint);

private:
    virtual const BigDecimal& UnlockPrice() const = 0;
    virtual const char* LockModel() const = 0;
    virtual void ShowBuiltState() = 0;
    virtual void OpenPanel() = 0;
    virtual void OfferNextBuilding() = 0;

    std::string id;
    Engine::Ref<Engine::Node> lockMachine;
};

// The buildings of one kind are sold one at a time, in their order on the map.
template <class Site>
using Sites = std::vector<Engine::Ref<Site>>;

template <class Site>
void OfferFirstUnbuilt(const Sites<Site>& sites) {
    const auto site = std::ranges::find_if(sites, [](const auto& each) { return !each->IsDone(); });
    if (site != sites.end() && (*site)->State() == BuildState::Lock) (*site)->PutOnSale();
}

template <class Site>
void OfferFirstLocked(const Sites<Site>& sites) {
    const auto site = std::ranges::find(sites, BuildState::Lock, &Site::State);
    if (site != sites.end()) (*site)->PutOnSale();
}

// -1 when none has that id.
template <class Site>
int IndexOf(const Sites<Site>& sites, const std::string& id) {
    const auto site = std::ranges::find(sites, id, &Site::BuildingId);
    return site == sites.end() ? -1 : static_cast<int>(site - sites.begin());
}

}  // namespace Factory::Building
