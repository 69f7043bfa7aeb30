#pragma once

#include "base/events/RandomEventType.h"
#include "core/Singleton.h"
#include "core/amount/BigDecimal.h"
#include "ui/kit/Countdown.h"

namespace Engine {
class Button;
class Image;
class Label;
struct Sprite;
}  // namespace Engine
namespace Ui {
class Dialog;
}

namespace Factory::GameEvent {

class EventItem;

// Now and then an investor calls at the base and offers money. Nothing of it is saved.
class EventManager : public Singleton<EventManager> {
public:
    void Bind(Engine::Binder& bind) override;
    // Starts the visits, for the rest of the launch.
    void GenerateEvent();
    // Each opening draws a new offer.
    void OpenDetail(EventItem& target);
    void CloseDetail();

private:
    void OnStart() override;
    void CreateEvent();
    void GetRandomEvent();

    Engine::Ref<Engine::Node> eventParent;
    Engine::Ref<Ui::Dialog> detail;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Label> title;
    Engine::Ref<Engine::Label> describe;
    Engine::Ref<Engine::Label> rewardText;
    Engine::Ref<Engine::Button> getBtn;
    // By RandomEventType.
    std::vector<const Engine::Sprite*> eventIcons;

    // Those that may appear now: neither on the page nor resting after their reward.
    std::vector<RandomEventType> allRandomEvent{RandomEventType::InvestorMoney};
    Engine::Ref<EventItem> curOpenEvent;
    BigDecimal moneyRewardNum;
    Ui::Countdown moneyRefreshCountdown;
};

}  // namespace Factory::GameEvent
