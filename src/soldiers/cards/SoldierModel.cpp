/*
 * Makes a soldier's model under a given parent and destroys the one held before.
 */
#include "soldiers/cards/SoldierModel.h"

#include "engine/scene/Template.h"
#include "soldiers/catalogue/SoldierBaseInfo.h"

using namespace Engine;

namespace Soldier {

void SoldierModel::Show(const SoldierBaseInfo& soldier, Node& parent, Vec2 position, Vec2 scale) {
    Clear();
    node = Instantiate(*soldier.GetPrefab(), parent);
    node->SetLocalPosition(position);
    node->SetScale(scale);
}

void SoldierModel::Clear() {
    if (node) node->Destroy();
    // Forgetting the node makes Get return null and a second Clear harmless.
    node = nullptr;
}

}  // namespace Soldier
