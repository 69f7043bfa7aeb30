#pragma once

#include "core/types/SoldierType.h"
#include "engine/scene/Component.h"
#include "soldiers/cards/SoldierModel.h"

namespace Soldier {

// A panel that holds one soldier's model, and takes no width in a row while it is empty.
class SoldierMainModel : public Engine::Component {
public:
    void Bind(Engine::Binder& bind) override;

    // `Normal` empties the panel.
    void UpdateInfo(SoldierType type);

private:
    SoldierType curSoldierType = SoldierType::Normal;
    SoldierModel soldierModel;
    Engine::Vec2 modelScale{72, 72};
};

}  // namespace Soldier
