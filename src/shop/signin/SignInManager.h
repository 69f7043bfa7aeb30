#pragma once

#include "engine/scene/Component.h"
#include "shop/signin/SignInData.h"
#include "ui/kit/Countdown.h"

namespace Engine {
class Animator;
class Label;
struct Sprite;
}  // namespace Engine

namespace Ui {

class Dialog;

// The daily sign-in: a cycle of seven rewards, one claim on each local calendar date, whatever days were
// skipped between. While the game runs it counts down to local midnight, when the next claim opens. After the
// seventh claim its entrance is gone until a later date begins a new cycle.
class SignInManager : public Engine::Component {
public:
    void Bind(Engine::Binder& bind) override;

    // The entrance's and the pop-up queue's way in.
    void OpenSignIn();
    void CloseSignIn();

private:
    void OnCreate() override;
    void OnStart() override;

    void DailyReward();
    void InitSignIn();
    void SetTodaySignIn();
    void ReceiveReward();
    void SignInDone();
    void ShowMoreTip(bool isTip);
    // The white texts and the active picture of a day that is claimed or can be.
    void Highlight(Engine::Node& cell) const;
    bool IsSignedInToday() const;
    void SaveData() const;

    std::string signInData;
    Engine::Ref<Dialog> signInDetail;
    Engine::Ref<Engine::Node> signInTip;
    Engine::Ref<Engine::Node> signInTipText;
    Engine::Ref<Engine::Node> countdown;
    Engine::Ref<Engine::Label> countdownText;
    Engine::Ref<Engine::Node> signInEntrance;
    const Engine::Sprite* dailyActiveBg = nullptr;
    Engine::Ref<Engine::Animator> anim;

    const SignInData* config = nullptr;
    SignInInfo info;
    bool hasSaved = false;
    // A claim is under way; it ends when the dialog has closed after it.
    bool isReceiveReward = false;
    Engine::Ref<Engine::Node> dailyList;
    // To the next local midnight.
    Countdown signInRefreshTime;
};

}  // namespace Ui
