/*
 * Shows a soldier's training state from SoldierList: at the maximum only the mark, otherwise the
 * level and the bar.
 */
#include "base/team/TrainingBar.h"

#include "base/team/SoldierList.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

void Factory::Soldier::TrainingBar::Show(SoldierType type) const {
    const SoldierExp training = SoldierList::Instance()->GetSoldierLevelInfo(type);
    levelMax->SetActive(training.IsMax());
    levelText->GetNode().SetActive(!training.IsMax());
    levelProgress->GetNode().SetActive(!training.IsMax());
    levelText->SetTerm("soldier/Level");
    levelText->SetParameter("value", training.level);
    // The casts keep the fraction when the counts are whole numbers: 30 of 120 fills 0.25.
    levelProgress->fillAmount = static_cast<float>(training.exp) /
                                static_cast<float>(SoldierList::GetSoldierLevelNeedExp(training.level));
}
