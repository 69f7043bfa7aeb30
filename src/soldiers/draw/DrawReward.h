#pragma once

#include "core/Singleton.h"
#include "soldiers/draw/BoxStock.h"
#include "soldiers/draw/DrawReveal.h"

namespace Engine {
class Image;
class Toggle;
struct Sprite;
}  // namespace Engine
namespace MainTab {
class TabCallback;
}
namespace Ui {
class Dialog;
}

namespace Store::Draw {

// The draw page, where boxes are opened for soldier fragments, and the door to the game's boxes and box
// fragments. The free box of the day comes back when the day turns, in play too.
class DrawReward : public Singleton<DrawReward> {
public:
    DrawReward();
    void Bind(Engine::Binder& bind) override;

    // A negative `target` takes.
    void HandleBoxCount(AssetType type, int target, bool isRefresh);
    void HandleBoxFragmentCount(AssetType type, int target);

    // Rolls and reveals boxes that have been paid for. Does nothing while a draw runs.
    void OpenDrawRewardContent(AssetType type, int boxCount);
    void SetClickContinueReceiveReward() { reveal.SetClickContinueReceiveReward(); }
    void SkipDrawAnim() { reveal.SkipDrawAnim(); }

    // Goes to the draw tab.
    void OpenList();
    // The odds of the box in view.
    void OpenBoxTip();
    void CloseBoxTip();

private:
    void OnCreate() override;
    void OnStart() override;

    void OpenDrawEvent();
    void SwitchTab(AssetType assetType);
    void InitTab(Engine::Toggle& tab, AssetType box);
    void InitAdBox();
    void ShowAdBox(bool isAvailable);
    void InitStock(AssetType box);
    void RefreshAdvancedBoxRareChance();
    // Of a box or of its fragment.
    BoxStock& StockOf(AssetType type);

    Engine::Ref<MainTab::TabCallback> drawEntrance;
    Engine::Ref<Engine::Label> title;
    Engine::Ref<Engine::Toggle> adBoxTab;
    Engine::Ref<Engine::Toggle> normalBoxTab;
    Engine::Ref<Engine::Toggle> advancedBoxTab;
    Engine::Ref<Engine::Node> adBoxContent;
    std::vector<Engine::Ref<Engine::Node>> drawTips;
    Engine::Ref<Engine::Image> animaBg1;
    Engine::Ref<Engine::Image> animaBg2;
    std::vector<const Engine::Sprite*> animBg1Images;
    std::vector<const Engine::Sprite*> animBg2Images;
    Engine::Ref<Ui::Dialog> boxTipDetail;
    Engine::Ref<Engine::Node> boxTipList;

    BoxStock normalBoxes;
    BoxStock advancedBoxes;
    DrawReveal reveal;
    AssetType currentSwitchType = AssetType::AdBox;
    bool isAdBoxAvailable = false;
};

}  // namespace Store::Draw
