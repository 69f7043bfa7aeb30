/*
 * Turns a fragment count and a need into the text, the bar and the choice between icon and arrow.
 */
#include "soldiers/cards/FragmentGauge.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "soldiers/catalogue/SoldierBaseInfo.h"
#include "soldiers/collection/SoldierUpgradeInfo.h"

namespace Soldier {

void FragmentGauge::Show(const SoldierUpgradeInfo& entry) const {
    Show(entry.fragmentCount, SoldierBaseInfo::GetLevelUpFragment(entry.level));
}

void FragmentGauge::Show(int held, int need) const {
    // A need of 0 gives an empty bar and no arrow, and avoids the division.
    const float share = need > 0 ? static_cast<float>(held) / static_cast<float>(need) : 0;
    const bool isEnough = need > 0 && held >= need;
    text->SetText(fmt::format("{}/{}", held, need));
    // Holding 15 of 10 stops the bar at 1, while the text still reads 15/10.
    if (fill) fill->fillAmount = std::min(share, 1.0f);
    icon->SetActive(!isEnough);
    arrow->SetActive(isEnough);
}

}  // namespace Soldier
