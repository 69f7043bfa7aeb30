/*
 * Shows one machine and sells its two upgrades. Bind must run before Wire, and Show before the
 * private refreshes, which read curOpenElementMachine without a check. A purchase goes through
 * BuyUpgrade, whose callback raises the level on the machine and then redraws the row concerned.
 * The damage upgrade may also hand a new talent to the talent row, and it plays the gain text.
 */
#include "base/machines/ElementMachinePanel.h"

#include "base/machines/ElementMachineManager.h"
#include "base/team/SoldierList.h"
#include "core/amount/CoinUnit.h"
#include "core/audio/Audio.h"
#include "core/utils/ButtonExtension.h"
#include "core/utils/NumberFormat.h"
#include "economy/AssetManager.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Binder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "soldiers/BaseUtils.h"
#include "soldiers/catalogue/SoldierData.h"

using namespace Engine;

namespace Factory::Building::ElementMachine {
namespace {

constexpr float kGainRise = 100;
constexpr float kGainSeconds = 0.5f;
// Relative to whichever anchor the bubble has been moved to.
constexpr Vec2 kTipPosition{0, 65};
constexpr float kSoldierLevelTipScale = 1.25f;
constexpr float kTipFadeSeconds = 0.2f;
constexpr float kTipStaySeconds = 3;

}  // namespace

// The rows and the training bar have their parts bound here, under names of the panel's own, while
// the talent row binds itself.
void ElementMachinePanel::Bind(Binder& bind) {
    bind.Field("title", title);
    bind.Field("soldierTab", soldierTab);
    bind.Field("soldierLevelText", training.levelText);
    bind.Field("soldierLevelProgress", training.levelProgress);
    bind.Field("soldierLevelMax", training.levelMax);
    bind.Field("damageItem", damageRow.item);
    bind.Field("upgradeDamagePrice", damageRow.price);
    bind.Field("upgradeDamageBtn", damageRow.button);
    bind.Field("criticalHitItem", criticalHitRow.item);
    bind.Field("upgradeCriticalHitPrice", criticalHitRow.price);
    bind.Field("upgradeCriticalHitBtn", criticalHitRow.button);
    bind.Field("damageText", damageText);
    bind.Field("upgradeDamageAnim", upgradeDamageAnim);
    bind.Field("talentTipContent", talentTipContent);
    bind.Field("talentTip", talentTip);
    bind.Field("soldierLevelTip", soldierLevelTip);
    talents.Bind(bind);
}

// Adds listeners, so it is meant to run once. The manager calls it from OnCreate.
void ElementMachinePanel::Wire() {
    damageRow.button->AddListener(*this, [this] { UpgradeDamage(); });
    criticalHitRow.button->AddListener(*this, [this] { UpgradeCriticalHit(); });
    soldierTab->At<Button>("Change").onClick.Add(*this, [this] { ChangeSoldier(); });
    talents.Wire();
}

void ElementMachinePanel::Show(ElementMachineController& machine) {
    // Set first, since the refreshes below take the machine from here and not from the parameter.
    curOpenElementMachine = machine;
    title->SetTerm("factory/elementMachine/title/" + EnumName(machine.ElementalForce()));
    RefreshSoldierTab();
    RefreshTraining();
    RefreshDamageInfo();
    RefreshCriticalHitInfo();
    talents.Show(machine.UnlockedTalents());
    RefreshUpgradeButtons();
}

void ElementMachinePanel::RefreshUpgradeButtons() {
    // The manager opens the frame before it calls Show, and Show may turn down the index, so an
    // open frame does not prove that there is a machine.
    if (!curOpenElementMachine) return;
    damageRow.RefreshButton(curOpenElementMachine->CurUpgradeDamagePrice());
    criticalHitRow.RefreshButton(curOpenElementMachine->CurUpgradeCriticalHitPrice());
}

void ElementMachinePanel::RefreshTraining() {
    if (curOpenElementMachine) training.Show(curOpenElementMachine->CurrentSoldierType());
}

void ElementMachinePanel::ChangeSoldier() {
    if (!curOpenElementMachine) return;
    ElementMachineManager::Instance()->CloseDetail();
    // The reference is assigned only in Show, so the element can still be read after the panel has
    // closed.
    Soldier::SoldierList::Instance()->OpenDetail(curOpenElementMachine->ElementalForce());
}

void ElementMachinePanel::RefreshSoldierTab() {
    soldierTab->At<Image>("SoldierChanceItem/Element").sprite =
        Asset::AssetManager::Instance()->GetElementIcon(curOpenElementMachine->ElementalForce());
    const SoldierType type = curOpenElementMachine->CurrentSoldierType();
    const ::Soldier::SoldierBaseInfo* soldier = ::Soldier::SoldierData::Current().GetSoldierBaseData(type);
    // Without a catalogue entry the head and the description stay as they were; the element icon
    // has already been changed.
    if (!soldier) return;
    soldierTab->At<Image>("SoldierChanceItem/Icon").sprite = soldier->GetHead();
    soldierTab->At<Label>("Describe").SetTerm("soldier/describe/" + EnumName(type));
}

void ElementMachinePanel::RefreshDamageInfo() {
    ElementMachineController& machine = *curOpenElementMachine;
    damageRow.ShowStage(machine.UpgradeData().damageLevel, BaseUtils::levelGroup);
    damageRow.ShowPrice(machine.CurUpgradeDamagePrice());
    damageText->SetText(Utils::CoinUnit(machine.SoldierDamage(), false));
}

void ElementMachinePanel::RefreshCriticalHitInfo() {
    ElementMachineController& machine = *curOpenElementMachine;
    const int level = machine.UpgradeData().criticalHitLevel;
    const bool isMaxed = level >= machine.BaseData().criticalHitMaxLevel;
    if (isMaxed) {
        // At the maximum the level itself takes the place of a bound from fiveGroup: level 20 of
        // 20 calls ShowLevel(20, 0, 20).
        criticalHitRow.ShowLevel(level, 0, level);
    } else {
        criticalHitRow.ShowStage(level, BaseUtils::fiveGroup);
    }
    criticalHitRow.ShowMaxed(isMaxed);
    criticalHitRow.ShowWholePrice(machine.CurUpgradeCriticalHitPrice());
}

void ElementMachinePanel::UpgradeDamage() {
    if (!curOpenElementMachine) return;
    ElementMachineController& machine = *curOpenElementMachine;
    // The callback holds the local `machine` by reference, so it may run only while this method is
    // still running. The callback of UpgradeCriticalHit captures just `this`.
    BuyUpgrade(machine.CurUpgradeDamagePrice(), [&] {
        // Counted before the level rises, to tell a breakthrough that unlocks a talent from other
        // upgrades. Going from 1 talent to 2 opens the overlay. Once the list stops growing, a
        // further breakthrough leaves it closed. The check also means that Unlock gets a list that
        // is not empty, which it relies on.
        const size_t talentCount = machine.UnlockedTalents().size();
        machine.UpgradeDamageLevel();
        RefreshDamageInfo();
        if (auto unlocked = machine.UnlockedTalents(); unlocked.size() > talentCount) {
            talents.Unlock(std::move(unlocked));
        }
        ShowDamageGain();
    });
}

void ElementMachinePanel::UpgradeCriticalHit() {
    if (!curOpenElementMachine) return;
    BuyUpgrade(curOpenElementMachine->CurUpgradeCriticalHitPrice(), [this] {
        curOpenElementMachine->UpgradeCriticalHitLevel();
        RefreshCriticalHitInfo();
    });
}

void ElementMachinePanel::ShowDamageGain() {
    // Read after the level has risen. An addition of 0.25 with a multiple of 2 gives a gain of
    // 0.5.
    const float gain =
        curOpenElementMachine->BaseData().damageAddition * curOpenElementMachine->BreakthroughMultiple();
    upgradeDamageAnim->At<Label>("Num").SetText("+" + Utils::FormatNumber(gain));
    // The end of the last run set the scale to 0, so it has to be shown again before a restart
    // too.
    upgradeDamageAnim->SetScale(1);
    // The rise is relative. Restarting the one tween takes the text back to its starting place,
    // where a new tween made halfway up would add another 100 to the height already reached.
    if (upgradeDamageTextAnim) return upgradeDamageTextAnim.Restart();
    // Kept alive after it completes, so that the next upgrade can restart it.
    upgradeDamageTextAnim =
        Tweens::MoveY(*upgradeDamageAnim, kGainRise, kGainSeconds).Relative().KeepAlive().OnComplete([this] {
            upgradeDamageAnim->SetScale(0);
        });
}

void ElementMachinePanel::OpenTalentTip() {
    ShowTip(*talentTip, 1, "factory/elementMachine/talent/Describe");
}

void ElementMachinePanel::OpenSoldierLevelTip() {
    ShowTip(*soldierLevelTip, kSoldierLevelTipScale, "factory/elementMachine/SoldierLevelTip");
}

// The parent is set before scale and position, which then apply under the new anchor.
void ElementMachinePanel::ShowTip(Node& anchor, float scale, std::string_view term) {
    Audio::Play(Audio::AudioType::Click);
    talentTipContent->SetParent(anchor);
    talentTipContent->SetScale(scale);
    talentTipContent->SetAnchoredPosition(kTipPosition);
    talentTipContent->At<Label>("Text").SetTerm(term);
    CanvasGroup& bubble = talentTipContent->Require<CanvasGroup>();
    // Without this, the sequence of an earlier tip would go on and fade the bubble out under the
    // new one. A full run takes 0.2 + 3 + 0.2 = 3.4 seconds.
    tipFade.Kill();
    tipFade = Tweens::Sequence(*this)
                  .Append(Tweens::Fade(bubble, 1, kTipFadeSeconds))
                  .AppendInterval(kTipStaySeconds)
                  .Append(Tweens::Fade(bubble, 0, kTipFadeSeconds));
}

}  // namespace Factory::Building::ElementMachine
