/*
 * Offers money at random intervals in return for watching an ad. A repeating timer calls
 * CreateEvent, which takes a type out of allRandomEvent and puts its button on the page.
 * OpenDetail draws the amount, and GetRandomEvent pays it after the ad. The type goes back into
 * the list a minute later, which makes it available to a later visit.
 */
#include "base/events/EventManager.h"

#include "base/enemies/EnemyManager.h"
#include "base/events/EventItem.h"
#include "base/map/FactoryManager.h"
#include "core/ResourceManager.h"
#include "core/amount/CoinUnit.h"
#include "core/audio/Audio.h"
#include "economy/AdsManager.h"
#include "economy/AssetManager.h"
#include "engine/base/Enum.h"
#include "engine/platform/Random.h"
#include "engine/render/Atlas.h"
#include "engine/scene/Binder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/kit/Dialog.h"

using namespace Engine;

namespace Factory::GameEvent {
namespace {

constexpr float kShortestWait = 10;
constexpr float kLongestWait = 30;
constexpr float kInvestorRest = 60;
// In enemy incomes.
constexpr int kSmallestOffer = 10;
constexpr int kLargestOffer = 19;

}  // namespace

void EventManager::Bind(Binder& bind) {
    bind.Field("eventParent", eventParent);
    bind.Field("detail", detail);
    bind.Field("icon", icon);
    bind.Field("title", title);
    bind.Field("describe", describe);
    bind.Field("rewardText", rewardText);
    bind.Field("getBtn", getBtn);
    bind.Field("eventIcons", eventIcons);
    bind.Action("CloseDetail", &EventManager::CloseDetail);
}

void EventManager::OnStart() {
    getBtn->onClick.Add(*this, [this] {
        // curOpenEvent is set only while an offer is open, so there is no ad without one.
        if (curOpenEvent) Ads::AdsManager::Instance()->ShowRewardedAd([this] { GetRandomEvent(); });
    });
}

// Schedules itself again after each visit, so one call is enough; a second would start another
// chain alongside the first.
void EventManager::GenerateEvent() {
    AfterReal(Random::Range(kShortestWait, kLongestWait), [this] {
        CreateEvent();
        GenerateEvent();
    });
}

void EventManager::CreateEvent() {
    // The type is on the page or resting, so this visit is skipped and the timer goes on.
    if (allRandomEvent.empty()) return;
    const RandomEventType type = Random::Pick(allRandomEvent);
    std::erase(allRandomEvent, type);
    Node& button = Instantiate(*Manager::ResourceManager::GetUiItem("EventItem"), *eventParent);
    button.Require<EventItem>().EventShow(type);
    if (FactoryManager::Instance()->IsEnterFactory) Audio::Play(Audio::AudioType::RandomEvent);
}

void EventManager::OpenDetail(EventItem& target) {
    // An open offer keeps its amount.
    if (detail->IsOpen()) return;
    detail->Open();
    curOpenEvent = target;
    // Kept in a member so that the amount paid is the one shown. At an enemy income of 75, offers
    // run from 750 to 1425.
    moneyRewardNum = Enemy::EnemyManager::Instance()->CurrentEnemyIncome() *
                     Random::Range(kSmallestOffer, kLargestOffer + 1);
    rewardText->SetText("x" + Utils::CoinUnit(moneyRewardNum, true));
    const RandomEventType type = target.EventType();
    // The list needs a sprite for each type, in enum order, as at() throws beyond its end.
    icon->sprite = eventIcons.at(static_cast<size_t>(type));
    title->SetTerm("randomEvent/title/" + EnumName(type));
    describe->SetTerm("randomEvent/describe/" + EnumName(type));
}

void EventManager::CloseDetail() {
    detail->Close();
    curOpenEvent = nullptr;
}

void EventManager::GetRandomEvent() {
    Asset::AssetManager::Instance()->AddAssetAnim({}, AssetType::Money, moneyRewardNum);
    // The type is copied into the callback because the button is destroyed and curOpenEvent
    // cleared long before the minute is over.
    moneyRefreshCountdown.Start(kInvestorRest, {},
                                [this, type = curOpenEvent->EventType()] { allRandomEvent.push_back(type); });
    curOpenEvent->EventExit();
    // Comes last, since it clears curOpenEvent, which the lines above still use.
    CloseDetail();
}

}  // namespace Factory::GameEvent
