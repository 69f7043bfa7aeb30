#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "shop/retain/RetainData.h"

namespace Engine {
class Button;
class Image;
class Label;
}  // namespace Engine
namespace Asset {
class RewardItem;
}
namespace Ui {
class Dialog;
}

namespace Store::Retain {

// The reward for coming back: a quarter of an hour of play on one date earns a reward that is offered from
// the first launch on a later date until it is taken, and each play day moves one step along the table. The
// day is the local calendar date, settled when the game starts, so a launch that runs past midnight keeps
// counting for the day on which it began. The date is read on the game's time, so a clock set back begins no
// play day.
class RetainNextDay : public Engine::Component {
public:
    static constexpr float NeedDuration = 900;
    // Ticks between two saves of the play time: a killed game loses less than this.
    static constexpr int SaveTime = 15;

    void Bind(Engine::Binder& bind) override;

    void OpenDetail();
    void CloseDetail();
    // A tap on the result of the previous play day.
    void ReceiveReward();

private:
    void OnCreate() override;
    void OnStart() override;

    void LoadData();
    void UpgradeProgress();
    void RefreshProgress();
    // The result on show: the oldest reward still owed, else the last play day's.
    struct Result {
        int index = 0;
        bool isDone = false;
    };
    Result ShownResult() const;
    void OpenReward();
    void SaveData() const;
    const Asset::RewardInfo& RewardAt(int index) const;

    std::string retainData;
    Engine::Ref<Ui::Dialog> detail;
    Engine::Ref<Engine::Node> tipIcon;
    Engine::Ref<Asset::RewardItem> rewardInfo;
    Engine::Ref<Engine::Image> progress;
    Engine::Ref<Engine::Label> duration;
    Engine::Ref<Engine::Node> doneIcon;
    Engine::Ref<Engine::Button> receiveRewardInfo;
    Engine::Ref<Engine::Label> receiveRewardText;

    const RetainData* config = nullptr;
    NextDayData data;
    bool isDoneToday = false;
    // A result is still to be shown in this launch.
    bool isOpenRewardContent = false;
    bool isTaking = false;
    int tempTime = 0;
    Engine::Tween rewardMotion;
};

}  // namespace Store::Retain
