#pragma once

#include "economy/energy/EnergyData.h"
#include "engine/scene/Component.h"
#include "ui/kit/Countdown.h"

namespace Engine {
class Button;
class Label;
}  // namespace Engine
namespace Ui {
class Dialog;
}

namespace Asset {

// The energy that runs cost, and the dialog that offers more. Below the cap it comes back a point at a time,
// also while the game is closed; rewards and purchases may take it above.
class EnergyManager : public Engine::Component {
public:
    static constexpr int StartGameEnergyNum = 5;
    static constexpr int ConfirmGameEnergyNum = 3;
    static constexpr int MaxEnergyNum = 30;
    static constexpr int EnergyRecoveryTime = 400;
    static constexpr int MaxBuyEnergyCount = 5;
    static constexpr int BuyEnergyNeedDiamondNum = 30;
    static constexpr int DiamondBuyEnergyNum = 20;
    static constexpr int AdBuyEnergyNum = 10;

    void Bind(Engine::Binder& bind) override;

    // With enough energy these run `completeCallback` and then take the cost. Otherwise they run
    // `cancelCallback` and open the dialog.
    void StartGame(const Engine::Callback& completeCallback, const Engine::Callback& cancelCallback = {});
    void ContinueGame(const Engine::Callback& completeCallback, const Engine::Callback& cancelCallback = {});
    // Negative to take.
    void HandleEnergy(int target);

    void OpenBuyEnergyDetail();
    void CloseBuyEnergyDetail();
    void DiamondBuyEnergy();
    void AdBuyEnergy();

private:
    void OnCreate() override;
    void OnStart() override;

    void Spend(int cost, const Engine::Callback& completeCallback, const Engine::Callback& cancelCallback);
    void BuyEnergyDone();

    bool IsFull() const { return energyNum >= MaxEnergyNum; }
    void RecoverOffline();
    // Keeps a period that is under way.
    void CheckRecovery();
    void StartPeriod(int secondsGone);
    void EndRecovery();

    void ShowCosts();
    void ShowBalance();
    // Starts the day's count of bonus buys again once its day is past.
    void RenewBonuses();
    void ShowBonusesLeft();

    int energyNum = 0;
    EnergyData energyData;
    Ui::Countdown energyCountdown;

    Engine::Ref<Ui::Dialog> detail;
    Engine::Ref<Engine::Label> energyText;
    Engine::Ref<Engine::Label> countdownText;
    Engine::Ref<Engine::Label> startGameNeedEnergyText;
    Engine::Ref<Engine::Label> continueBtnNeedEnergyText;
    Engine::Ref<Engine::Label> restartBtnNeedEnergyText;
    Engine::Ref<Engine::Label> remainingAdCount;
    Engine::Ref<Engine::Button> diamondBuyBtn;
    Engine::Ref<Engine::Button> adBuyBtn;
};

}  // namespace Asset
