/*
 * Fills the dialog about one map from the table and the player's progress. Open sorts the map into
 * finished, current or still ahead, and from that chooses the section to show, the figures and the
 * boss. The boss model outlives the closing of the dialog and is replaced when another type is
 * asked for.
 */
#include "base/map/MapDetailPanel.h"

#include <fmt/core.h>

#include "core/Config.h"
#include "core/ResourceManager.h"
#include "engine/base/Enum.h"
#include "engine/render/Atlas.h"
#include "engine/scene/Binder.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/kit/Dialog.h"

using namespace Engine;

namespace Factory::Map {
namespace {

constexpr float kBossScale = 6;

}  // namespace

void MapDetailPanel::Bind(Binder& bind) {
    bind.Field("mapDetail", mapDetail);
    bind.Field("progressImages", progressImages);
}

Node& MapDetailPanel::Content() const { return mapDetail->GetNode().At("Content"); }

void MapDetailPanel::Open(const FactoryMapData& table, const FactoryMapUpgradeData& progress, int map) {
    // A second request while the dialog is open is ignored, so the map on show does not change
    // under the player.
    if (mapDetail->IsOpen()) return;
    mapDetail->Open();
    const FactoryMapInfo& info = table.Info(map);
    Node& content = Content();
    content.At<Label>("Title/Text").SetTerm("map/title/" + EnumName(info.mapItem));
    content.At<Label>("RewardInfo/Content").SetParameter("value", info.incomeMultiple);

    const bool isReached = map <= progress.curMap;
    // Only the map right after a finished one can be moved to. With map 2 current and done, maps 1
    // and 2 show Progress, 3 shows Unlock and 4 shows Lock; exactly one section is on in each
    // case.
    const bool isOpenToMove = progress.isDone && map == progress.curMap + 1;
    content.At("Progress").SetActive(isReached);
    content.At("Unlock").SetActive(isOpenToMove);
    content.At("Lock").SetActive(!isReached && !isOpenToMove);
    // A map left behind shows a full bar and its last boss, since the saved level has run on past
    // it. The current one previews the boss for the level reached, and one ahead shows its first.
    if (map < progress.curMap) {
        ShowProgress(info.maxLevel, info.maxLevel, true);
        ShowBoss(info.levelBosses.back());
    } else if (map == progress.curMap) {
        ShowProgress(progress.curLevel, info.maxLevel, false);
        ShowBoss(info.BossToPreview(progress.curLevel));
    } else {
        content.At<Label>("Lock/Tip").SetParameter("0", info.unlockLevel);
        ShowBoss(info.levelBosses.front());
    }
}

void MapDetailPanel::Close() { mapDetail->Close(); }

void MapDetailPanel::ShowProgress(int level, int maxLevel, bool isFinished) {
    Node& progress = Content().At("Progress");
    Label& title = progress.At<Label>("Title");
    title.SetTerm(isFinished ? "text/Done" : "text/InProgress");
    title.color = isFinished ? Config::greenColor : Config::redColor;
    Image& bar = progress.At<Image>("Active");
    // The list must hold two pictures: index 0 for a map in progress, 1 for a finished one.
    bar.sprite = progressImages.at(isFinished ? 1 : 0);
    bar.fillAmount = static_cast<float>(level) / maxLevel;
    progress.At<Label>("Num").SetText(fmt::format("{}/{}", level, maxLevel));
}

void MapDetailPanel::ShowBoss(EnemyType type) {
    // The exchange stores the new type and compares the old one, so the same boss keeps its model.
    // The optional starts empty and equals no type, which makes the first call build one.
    if (std::exchange(currentBossModelIndex, type) == type) return;
    if (bossModel) bossModel->Destroy();
    bossModel = Instantiate(*Manager::ResourceManager::GetEnemyModel(EnumName(type)),
                            Content().At("Boss/ModelPoint"));
    bossModel->SetScale(kBossScale);
}

}  // namespace Factory::Map
