/*
 * Turns one restraint record into a row with the element's icon, its translated name and a signed
 * percentage. The restraint type alone chooses both sign and colour, so the two agree.
 */
#include "puzzle/map/StrategyItem.h"

#include "core/Config.h"
#include "core/utils/NumberFormat.h"
#include "engine/scene/Binder.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "soldiers/SoldierManager.h"

namespace Map {

void StrategyItem::Bind(Engine::Binder& bind) {
    bind.Field("icon", icon);
    bind.Field("title", title);
    bind.Field("damageNum", damageNum);
}

void StrategyItem::Init(const Soldier::ElementRestraintInfo& info) {
    icon->sprite = Soldier::SoldierManager::Instance()->GetElementImage(info.elementalForce);
    // The enumerator's name is part of the translation key, so renaming an element means renaming
    // its term too.
    title->SetTerm("elementalForce/title/" + Engine::EnumName(info.elementalForce));
    const bool isResisted = info.restraintType == Soldier::RestraintType::Resist;
    damageNum->SetText(isResisted ? "-" + Utils::FormatPercent(info.damageMultiple - 1)
                                  : "+" + Utils::FormatPercent(1 - info.damageMultiple));
    damageNum->color = isResisted ? Config::redColor : Config::greenColor;
}

}  // namespace Map
