/*
 * Shows one soldier's model in a panel of fixed height, and rebuilds it only when the type
 * changes.
 */
#include "soldiers/cards/SoldierMainModel.h"

#include "engine/scene/Binder.h"
#include "soldiers/catalogue/SoldierData.h"

using namespace Engine;

namespace Soldier {

namespace {

constexpr Vec2 kSize{240, 350};
constexpr Vec2 kModelPosition{0, 45};

}  // namespace

void SoldierMainModel::Bind(Binder& bind) { bind.Field("modelScale", modelScale); }

void SoldierMainModel::UpdateInfo(SoldierType type) {
    if (std::exchange(curSoldierType, type) == type) return;
    const SoldierBaseInfo* soldier = SoldierData::Current().GetSoldierBaseData(type);
    // The panel is 240 wide with a soldier and 0 without, so its neighbours in a row can close up.
    GetNode().SetSize({soldier ? kSize.x : 0, kSize.y});
    if (!soldier) return soldierModel.Clear();
    soldierModel.Show(*soldier, GetNode(), kModelPosition, modelScale);
}

}  // namespace Soldier
