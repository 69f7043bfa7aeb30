/*
 * Builds the event's dialog over the Day7DataOS it is given and keeps track of the chosen day and
 * tab. Init creates the day tabs, listeners and milestones; SetDefaultValue relies on it and shows
 * the day it found. A choice runs downwards: ShowDay sets dayIndex and relabels the tabs, the
 * first tab is selected, and TabChoose fills the task list from dayIndex and tabIndex. Tips are
 * looked up in the manager at each refresh, and the countdown is redrawn once a second while the
 * dialog is open.
 */
#include "shop/day7/Day7DialogView.h"

#include <algorithm>
#include <stdexcept>

#include "core/audio/Audio.h"
#include "core/flow/GlobalManager.h"
#include "core/utils/TimeUtils.h"
#include "engine/base/Enum.h"
#include "engine/render/Atlas.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Toggle.h"
#include "shop/day7/ActivityLevelRewardItemView.h"
#include "shop/day7/Day7Manager.h"
#include "shop/day7/Day7TaskItemView.h"
#include "shop/day7/TabView.h"
#include "shop/everyday/EveryDayManager.h"
#include "ui/kit/Dialog.h"
#include "ui/kit/RowList.h"
#include "ui/shell/MenuManager.h"

using namespace Engine;

namespace Store::Day7 {

namespace {

constexpr int kLastDay = 7;

bool HasTips(const std::string& dateId, const std::string& tabId) {
    const Day7Manager::Tips& tips = Day7Manager::Instance()->TipsData();
    const auto day = tips.find(dateId);
    // A tab can have an entry that holds nothing, so being present is not enough to count as a
    // tip.
    return day != tips.end() && day->second.contains(tabId) && !day->second.at(tabId).empty();
}

}  // namespace

void Day7DialogView::Bind(Binder& bind) {
    bind.Field("dateContent", dateContent);
    bind.Field("tabContent", tabContent);
    bind.Field("taskContent", taskContent);
    bind.Field("activityLevelRewardContent", activityLevelRewardContent);
    bind.Field("refreshTimeTv", refreshTimeTv);
    bind.Field("homeTip", homeTip);
    bind.Field("activityLevelNumTv", activityLevelNumTv);
    bind.Field("activityLevelProgressIv", activityLevelProgressIv);
    bind.Field("dateTabUnlockBg", dateTabUnlockBg);
}

void Day7DialogView::Init(Day7DataOS& eventData) {
    // Only a pointer is kept, and the milestone cells keep pointers into the same data, so it has
    // to outlive the dialog and its lists must not be resized.
    data = &eventData;
    InitDayTab();
    InitTabClickListener();
    Ui::ShowRows<ActivityLevelRewardItemView>(
        *activityLevelRewardContent, "Day7/Milestone", data->activityLevelRewardData,
        [](ActivityLevelRewardItemView& cell, const ActivityLevelRewardData& milestone) {
            cell.Init(milestone);
        });
    RefreshActivityLevel();
    Manager::GlobalManager::Instance()->timeUpdateActionPerRealSec.Add(*this, [this] { CountDown(); });
}

Ui::Dialog& Day7DialogView::Dialog() const { return GetNode().Require<Ui::Dialog>(); }

void Day7DialogView::InitDayTab() {
    Ui::ShowRows(*dateContent, "Day7/DayTab", static_cast<int>(data->dateData.size()),
                 [this](Node& tab, int index) {
                     const Day7DateData& day = data->dateData[index];
                     tab.Require<TabView>().id = day.dateId;
                     tab.At<Label>("Text").SetParameter("value", day.day);
                     tab.At("Lock").SetActive(!day.unlock);
                     // The handler refers to the day itself, so a tap goes by the value of unlock
                     // at that moment, while the lock and background are drawn only here.
                     tab.Require<Button>().onClick.Add(
                         *this, [this, index, &day] { DayClickListener(index, day.unlock); });
                     if (!day.unlock) return;
                     tab.At<Image>("Bg").sprite = dateTabUnlockBg;
                     // Each unlocked day overwrites the one before, so the last one wins: with
                     // three days unlocked from the start of the list, todayIndex ends at 2.
                     todayIndex = index;
                 });
}

void Day7DialogView::InitTabClickListener() {
    // The toggles are fixed children shared by all days, so they are wired once, by index, and
    // only relabelled when the day changes.
    for (int index = 0; index < tabContent->ChildCount(); ++index) {
        auto& toggle = tabContent->Child(index).Require<Toggle>();
        toggle.onValueChanged.Add(*this, [this, index](bool isOn) { TabClickListener(index, isOn); });
    }
}

// With the clock set back before the first day none is unlocked, and that day is shown as it was configured.
void Day7DialogView::SetDefaultValue() {
    ShowDay(todayIndex);
    // Fills in the time at once if the dialog is already open, instead of waiting for the next
    // tick.
    CountDown();
}

void Day7DialogView::DayClickListener(int index, bool unlock) {
    if (!unlock) return Ui::MenuManager::Instance()->OpenProhibitTip(ProhibitTipType::Lock);
    Audio::Play(Audio::AudioType::Click);
    if (index != dayIndex) ShowDay(index);
}

void Day7DialogView::TabClickListener(int index, bool isOn) {
    // Choosing a tab also reports the toggle that goes off, which is ignored here, as is the tab
    // already shown.
    if (!isOn || index == tabIndex) return;
    Audio::Play(Audio::AudioType::Click);
    tabIndex = index;
    TabChoose();
}

void Day7DialogView::ShowDay(int index) {
    // The index comes first because the calls below read it. The tab ids must also be renewed
    // before the tips, which are looked up by those ids.
    dayIndex = index;
    for (Node* tab : dateContent->Children()) tab->At("Active").SetActive(tab->SiblingIndex() == index);
    RefreshTabContent();
    SetTabFirstChoose();
    RefreshAllTabTips();
}

void Day7DialogView::RefreshTabContent() {
    const std::vector<Day7TabData>& tabs = data->dateData[dayIndex].tabData;
    // Spare toggles are hidden: with four toggles and three tabs, the one at index 3 goes. A day
    // must not have more tabs than there are toggles.
    for (Node* toggle : tabContent->Children()) toggle->SetActive(toggle->SiblingIndex() < std::ssize(tabs));
    for (int index = 0; index < std::ssize(tabs); ++index) {
        Node& toggle = tabContent->Child(index);
        toggle.At<Label>("Text").SetTerm("sevenDay/tab/" + std::string(EnumName(tabs[index].tabType)));
        toggle.Require<TabView>().id = tabs[index].tabId;
    }
}

void Day7DialogView::SetTabFirstChoose() {
    // Setting the index before the toggle makes TabClickListener return early, so no click is
    // heard and the list is not built twice. TabChoose is then called directly, which also covers
    // a first toggle that was already on and reports no change.
    tabIndex = 0;
    tabContent->Child(0).Require<Toggle>().SetOn(true);
    TabChoose();
}

void Day7DialogView::TabChoose() {
    std::vector<Day7TaskData>& tasks = data->dateData[dayIndex].tabData[tabIndex].taskData;
    Ui::ShowRows(*taskContent, "Day7/TaskCell", static_cast<int>(tasks.size()),
                 [&](Node& cell, int index) { cell.Require<Day7TaskItemView>().Init(tasks[index]); });
    taskContent->GetInParents<ScrollView>()->SetNormalizedPosition({0, 1});
}

void Day7DialogView::RefreshActivityLevel() {
    const auto manager = Day7Manager::Instance();
    activityLevelNumTv->SetText(std::to_string(manager->ActivityLevelNum()));
    activityLevelProgressIv->fillAmount = manager->CalculateActivityLevelProgressValue();
}

void Day7DialogView::RefreshTipView(const std::string& dateId) {
    for (Node* node : dateContent->Children()) {
        auto& dayTab = node->Require<TabView>();
        if (dayTab.id != dateId) continue;
        // A day is marked if at least one of its tabs has a tip. This reads the data and not the
        // toggles, which belong to the shown day and perhaps not to this one.
        dayTab.RefreshTip(
            std::ranges::any_of(data->dateData[node->SiblingIndex()].tabData,
                                [&](const Day7TabData& tab) { return HasTips(dateId, tab.tabId); }));
        return RefreshAllTabTips();
    }
    // Reached only when no day tab carries the given id.
    throw std::logic_error("数据有误，请查询");
}

void Day7DialogView::RefreshAllTabTips() {
    for (TabView* tab : tabContent->GetAllInChildren<TabView>())
        tab->RefreshTip(HasTips(data->dateData[dayIndex].dateId, tab->id));
}

void Day7DialogView::CountDown() {
    if (!Dialog().IsOpen()) return;
    // Counts down to the end of the event's seventh day, not of the day being shown.
    const TimeSpan left = EveryDay::EveryDayManager::Instance()->TimeToEndOfDay(kLastDay);
    refreshTimeTv->SetText(Utils::FormatTotalHoursTime(left));
}

}  // namespace Store::Day7
