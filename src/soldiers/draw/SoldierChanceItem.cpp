/*
 * Fills one row of the odds list: Init sets the pictures and the share from a soldier's base info
 * and notes its type, which a tap on the detail button uses.
 */
#include "soldiers/draw/SoldierChanceItem.h"

#include "core/utils/NumberFormat.h"
#include "economy/AssetManager.h"
#include "engine/scene/Binder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "soldiers/SoldierManager.h"

using Soldier::SoldierManager;

namespace Store::Draw {

void SoldierChanceItem::Bind(Engine::Binder& bind) {
    bind.Field("openDetailBtn", openDetailBtn);
    bind.Field("bg", bg);
    bind.Field("icon", icon);
    bind.Field("element", element);
    bind.Field("rare", rare);
    bind.Field("chance", chance);
}

void SoldierChanceItem::OnCreate() {
    // Wired once. The type is read at the tap, so a row that Init fills again opens its new
    // soldier.
    openDetailBtn->onClick.Add(*this, [this] { SoldierManager::Instance()->OpenSoldierPreview(soldier); });
}

void SoldierChanceItem::Init(const Soldier::SoldierBaseInfo& baseInfo, float share) {
    const auto soldiers = SoldierManager::Instance();
    soldier = baseInfo.type;
    bg->sprite = Asset::AssetManager::Instance()->GetRewardBgImage(baseInfo.rareType);
    icon->sprite = baseInfo.GetHead();
    element->sprite = soldiers->GetElementImage(baseInfo.elementalForce);
    rare->sprite = soldiers->GetRareImage(baseInfo.rareType);
    // The size is taken from the sprite, so this has to follow its assignment.
    rare->SetNativeSize();
    chance->SetText(Utils::FormatPercent(share, 1));
}

}  // namespace Store::Draw
