/*
 * Counts fragments into two capped stores and saves each change at once. Kills feed the normal
 * store until the level's allowance is used up, and a boss feeds the advanced store and renews
 * that allowance. Receive hands over a whole store and empties it. Load must follow Bind, since it
 * writes to the bound nodes.
 */
#include "base/enemies/FragmentStores.h"

#include "core/save/Key.h"
#include "core/save/LocalData.h"
#include "economy/AssetManager.h"
#include "economy/RewardItem.h"
#include "engine/scene/Binder.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/kit/Dialog.h"

using namespace Engine;
using GameData::LocalData;

namespace Factory::Enemy {

FragmentStores::FragmentStores()
    : normal{Key::FactoryNormalFragment, AssetType::NormalBoxFragment},
      advanced{Key::FactoryAdvancedFragment, AssetType::AdvancedBoxFragment} {}

void FragmentStores::Bind(Binder& bind) {
    bind.Field("normalFragment", normal.view);
    bind.Field("advancedFragment", advanced.view);
    bind.Field("levelRewardMaxTip", levelRewardMaxTip);
    bind.Field("levelRewardDetail", levelRewardDetail);
}

void FragmentStores::Load() {
    for (Store* store : {&normal, &advanced}) {
        // Clamping keeps a saved count outside 0 to 100 from reaching the display or the sums.
        store->count = std::clamp(LocalData::GetGlobalInt(store->key), 0, FragmentMaxNum);
        store->Show();
    }
    curLevelNormalRewardNum =
        std::clamp(LocalData::GetGlobalInt(Key::LevelNormalRewardNum), 0, LevelNormalRewardMaxNum);
    levelRewardMaxTip->SetActive(curLevelNormalRewardNum == LevelNormalRewardMaxNum);
}

void FragmentStores::RewardKill() {
    // With 95 already dropped in this level, a kill gives only 5, and at 100 it gives none.
    const int dropped = std::min(NormalRewardNum, LevelNormalRewardMaxNum - curLevelNormalRewardNum);
    if (dropped == 0) return;
    // The whole drop counts against the allowance, even the part that a full store can't take.
    SetLevelRewardNum(curLevelNormalRewardNum + dropped);
    normal.Set(normal.count + dropped);
}

void FragmentStores::RewardBoss() {
    SetLevelRewardNum(0);
    advanced.Set(advanced.count + AdvancedRewardNum);
}

void FragmentStores::SetLevelRewardNum(int value) {
    curLevelNormalRewardNum = value;
    LocalData::SetGlobalInt(Key::LevelNormalRewardNum, value);
    levelRewardMaxTip->SetActive(value == LevelNormalRewardMaxNum);
}

void FragmentStores::Receive(Store& store) {
    // Nothing to take, so the dialog shows what a kill and a boss give.
    if (store.count == 0) return OpenLevelRewardDetail();
    // The reward is built from the count, so the store may be emptied only afterwards.
    Asset::AssetManager::Instance()->GetRewardList(Asset::RewardInfo::Of(store.type, store.count));
    store.Set(0);
}

void FragmentStores::OpenLevelRewardDetail() {
    const Node& content = levelRewardDetail->GetNode().At("Content");
    content.At<Asset::RewardItem>("EnemyReward/RewardItem")
        .SetRewardItem(Asset::RewardInfo::Of(normal.type, NormalRewardNum));
    content.At<Asset::RewardItem>("BossReward/RewardItem")
        .SetRewardItem(Asset::RewardInfo::Of(advanced.type, AdvancedRewardNum));
    levelRewardDetail->Open();
}

void FragmentStores::CloseLevelRewardDetail() { levelRewardDetail->Close(); }

void FragmentStores::Store::Set(int value) {
    // A store at 90 that gains 20 stops at 100, and 10 are lost.
    count = std::min(value, FragmentMaxNum);
    LocalData::SetGlobalInt(key, count);
    Show();
}

void FragmentStores::Store::Show() const {
    view->At<Label>("Num").SetText(std::to_string(count));
    view->At<Image>("Progress").fillAmount = static_cast<float>(count) / FragmentMaxNum;
    view->At("Tip").SetActive(count == FragmentMaxNum);
}

}  // namespace Factory::Enemy
