/*
 * Fills one row for each skill of a soldier and, when a row is tapped, opens a tip at its top
 * edge. Start wires the taps, and Show sets the soldier whose skills a later tap reads, so it must
 * come before the first tap. A row and its skill share the same index throughout.
 */
#include "soldiers/screens/SkillPanel.h"

#include "core/audio/Audio.h"
#include "core/utils/NumberFormat.h"
#include "engine/scene/Binder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "soldiers/catalogue/SoldierBaseInfo.h"
#include "ui/widgets/TipWindow.h"

using namespace Engine;

namespace Soldier {

void SkillPanel::Bind(Binder& bind) {
    bind.Field("skillList", skillList);
    bind.Field("skillWin", skillWin);
    bind.Field("skillDesText", skillDesText);
}

void SkillPanel::Start() {
    for (int i = 0; i < skillList->ChildCount(); ++i)
        skillList->Child(i).Require<Button>().onClick.Add(*this, [this, i] { OpenSkillDetail(i); });
}

void SkillPanel::Show(const SoldierBaseInfo& shown, int level) {
    // Showing the same soldier again, as after a level-up, leaves an open tip alone. Another
    // soldier hides it, because its text belongs to the former one. Only a pointer is kept, so the
    // soldier must outlive its display.
    if (std::exchange(soldier, &shown) != &shown) skillWin->GetNode().SetActive(false);
    const std::vector<SoldierSkill>& skills = shown.soldierSkills;
    skillList->SetActive(!skills.empty());
    for (int i = 0; i < skillList->ChildCount(); ++i) {
        Node& row = skillList->Child(i);
        // The rows are those of the scene: with 5 rows and 3 skills, rows 3 and 4 are hidden and
        // skipped before skills[i] is read.
        row.SetActive(i < std::ssize(skills));
        if (!row.IsActive()) continue;
        row.At("Lock").SetActive(!shown.IsSkillUnlock(i, level));
        row.At<Image>("Icon/Image").sprite = skills[i].icon;
        Label& unlockLevel = row.At<Label>("Level");
        unlockLevel.SetTerm("soldier/Level");
        unlockLevel.SetParameter("value", skills[i].skillUnlockLevel);
    }
}

void SkillPanel::OpenSkillDetail(int index) {
    Audio::Play(Audio::AudioType::Click);
    const Node& row = skillList->Child(index);
    skillWin->GetNode().SetPosition(row.ToWorld({0, row.LocalRect().max.y}));
    skillWin->ShowTip();

    const SoldierSkill& skill = soldier->soldierSkills.at(index);
    skillDesText->SetTerm(fmt::format("soldier/skill/describe/{}_{}", EnumName(soldier->type), index));
    skillDesText->SetParameter("probability", Utils::FormatPercent(skill.probability));
    for (std::size_t i = 0; i < skill.effects.size(); ++i) {
        const SkillEffect& effect = skill.effects[i];
        const bool isShare = effect.stateType == SkillStateType::Percentage;
        // The parameters are numbered by effect, so the second effect fills value1 and time1.
        skillDesText->SetParameter(fmt::format("value{}", i), isShare ? Utils::FormatPercent(effect.value)
                                                                      : Utils::FormatNumber(effect.value));
        skillDesText->SetParameter(fmt::format("time{}", i), Utils::FormatNumber(effect.time));
    }
}

}  // namespace Soldier
