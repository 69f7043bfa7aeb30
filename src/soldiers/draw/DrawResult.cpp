/*
 * Fills the card of one drawn soldier and plays its reveal as a single timed sequence. AddCard
 * first reads the collection through Init, then resets the card and builds the motion, to which
 * CountUp adds the counting. The held count and the need are read once per card, so a reward
 * granted while the motion runs doesn't disturb the numbers shown.
 */
#include "soldiers/draw/DrawResult.h"

#include "core/utils/Saturate.h"
#include "engine/base/Enum.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Atlas.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Template.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "soldiers/SoldierManager.h"

using namespace Engine;
using Soldier::SoldierManager;

namespace Store::Draw {
namespace {

constexpr float kIconStartScale = 2;
constexpr float kIconTime = 0.5f;
constexpr float kFloorAt = 0.3f;
constexpr float kFloorTime = 0.5f;
constexpr float kInfoAt = 0.7f;
constexpr float kInfoTime = 0.4f;
constexpr float kCountAt = 1.1f;
constexpr float kCountStep = 0.1f;
constexpr float kPulseScale = 1.2f;
constexpr float kPulseTime = 0.3f;

}  // namespace

void DrawResult::Bind(Binder& bind) {
    bind.Field("info", info);
    bind.Field("icon", icon);
    bind.Field("floor", floor);
    bind.Field("rareIcon", rareIcon);
    bind.Field("levelNum", levelNum);
    bind.Field("fragmentProgress", fragmentProgress);
    bind.Field("fragmentNum", counter.text);
    bind.Field("elementIcon", elementIcon);
    bind.Field("upgradeTip", counter.arrow);
    bind.Field("fragmentIcon", counter.icon);
    bind.Field("newIcon", newIcon);
    bind.Field("floorImages", floorImages);
}

void DrawResult::InitUiState() {
    // Goes first, so that no running tween or count callback writes over the values set below.
    motion.Kill();
    if (effect) effect->Destroy();
    info->alpha = 0;
    icon->GetNode().SetScale(kIconStartScale);
    icon->color = {1, 1, 1, 0};
    floor->GetNode().SetScale({0, 1});
    // A motion killed during the pulse would otherwise leave the text enlarged.
    counter.text->GetNode().SetScale(1);
}

void DrawResult::AddCard(const Asset::RewardInfo& rewardInfo, Callback onShown) {
    Init(rewardInfo.soldierType);
    InitUiState();
    const auto rarity = SoldierManager::Instance()->GetSoldierBaseData(rewardInfo.soldierType)->rareType;
    // The effect becomes a sibling of the card and not its child, so hiding the card doesn't
    // remove it and InitUiState destroys it separately.
    effect = Instantiate(Templates::Get("Effect/DrawResult_" + EnumName(rarity)), *GetNode().Parent());
    effect->SetSiblingIndex(0);

    // The icon runs from 0 to 0.5 s, the floor from 0.3 to 0.8 and the info from 0.7 to 1.1, where
    // the count starts. The completion callback also waits for the parts that CountUp adds.
    motion = Tweens::Sequence(*this)
                 .RealTime()
                 .Insert(0, Tweens::Fade(*icon, 1, kIconTime))
                 .Insert(0, Tweens::Scale(icon->GetNode(), 1, kIconTime))
                 .Insert(kFloorAt, Tweens::ScaleX(floor->GetNode(), 1, kFloorTime).Ease(Ease::OutBack))
                 .Insert(kInfoAt, Tweens::Fade(*info, 1, kInfoTime))
                 .OnComplete(std::move(onShown));
    CountUp(rewardInfo.rewardNum);
}

void DrawResult::Init(SoldierType soldierType) {
    const auto soldiers = SoldierManager::Instance();
    const Soldier::SoldierBaseInfo& baseInfo = *soldiers->GetSoldierBaseData(soldierType);
    const Soldier::SoldierUpgradeInfo& upgradeInfo = soldiers->GetSoldierUpgradeData(soldierType);
    heldBefore = upgradeInfo.fragmentCount;
    // This is at least 3 at any level, so ShareOfNeed never divides by 0.
    currentNeedNum = baseInfo.GetLevelUpFragment(upgradeInfo.level);

    icon->sprite = baseInfo.GetHead();
    rareIcon->sprite = soldiers->GetRareImage(baseInfo.rareType);
    rareIcon->SetNativeSize();
    floor->sprite = floorImages.at(static_cast<size_t>(baseInfo.rareType));
    // A soldier not owned yet is at level 0 but is shown at level 1.
    levelNum->SetParameter("value", std::max(upgradeInfo.level, 1));
    elementIcon->sprite = soldiers->GetElementImage(baseInfo.elementalForce);
    newIcon->SetActive(!upgradeInfo.IsOwned());
    fragmentProgress->fillAmount = ShareOfNeed(heldBefore);
    counter.Show(heldBefore, currentNeedNum);
}

void DrawResult::CountUp(int added) {
    const auto timeOf = [](int steps) { return kCountStep * static_cast<float>(steps); };
    const float fullShare = ShareOfNeed(Utils::SaturatingAdd(heldBefore, added));
    motion.Insert(kCountAt, Tweens::Fill(*fragmentProgress, fullShare, timeOf(added)));
    // With 4 held, 3 added and a need of 10, the text turns to 5, 6 and 7 at 1.2, 1.3 and 1.4 s,
    // while the bar runs to 0.7.
    for (int step = 1; step <= added; ++step) {
        motion.InsertCallback(kCountAt + timeOf(step), [this, step] {
            counter.Show(Utils::SaturatingAdd(heldBefore, step), currentNeedNum);
        });
    }
    // Two loops of 0.3 s take the text up and back to its size, so a card with 3 fragments ends at
    // 2 s.
    motion.Insert(kCountAt + timeOf(added),
                  Tweens::Scale(counter.text->GetNode(), kPulseScale, kPulseTime).Loops(2, LoopType::Yoyo));
}

float DrawResult::ShareOfNeed(int fragments) const {
    return std::min(static_cast<float>(fragments) / static_cast<float>(currentNeedNum), 1.0f);
}

}  // namespace Store::Draw
