#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Label;
struct Sprite;
}  // namespace Engine
namespace Ui {
class Dialog;
}

namespace Store::Day7 {

struct Day7DataOS;

// The dialog of the seven-day event: the milestones, a tab for each day, that day's task tabs and their
// tasks.
class Day7DialogView : public Engine::Component {
public:
    void Bind(Engine::Binder& bind) override;
    // The dialog keeps a pointer to the event's data.
    void Init(Day7DataOS& eventData);

    Ui::Dialog& Dialog() const;
    // Shows the first tab of the last unlocked day.
    void SetDefaultValue();
    void RefreshActivityLevel();
    // The red dots of that day's tab and of the task tabs on show.
    void RefreshTipView(const std::string& dateId);
    void ShowHomeTip(bool isShown) { homeTip->SetActive(isShown); }

private:
    void InitDayTab();
    void InitTabClickListener();
    void DayClickListener(int index, bool unlock);
    void TabClickListener(int index, bool isOn);
    void ShowDay(int index);
    void RefreshTabContent();
    void SetTabFirstChoose();
    void TabChoose();
    void RefreshAllTabTips();
    void CountDown();

    Engine::Ref<Engine::Node> dateContent;
    Engine::Ref<Engine::Node> tabContent;
    Engine::Ref<Engine::Node> taskContent;
    Engine::Ref<Engine::Node> activityLevelRewardContent;
    Engine::Ref<Engine::Label> refreshTimeTv;
    Engine::Ref<Engine::Node> homeTip;
    Engine::Ref<Engine::Label> activityLevelNumTv;
    Engine::Ref<Engine::Image> activityLevelProgressIv;
    const Engine::Sprite* dateTabUnlockBg = nullptr;

    Day7DataOS* data = nullptr;
    int todayIndex = 0;
    int dayIndex = 0;
    int tabIndex = -1;
};

}  // namespace Store::Day7
