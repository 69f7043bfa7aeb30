/*
 * Passes the state of the fight on to its widgets and stores none of it. Place readies the view
 * for a map; ShowEnemy then picks one of two bars and returns it, so that the caller can update
 * that bar directly, while the boss tab is fed through RefreshTabBossInfo and
 * RefreshTabBossHealth. The fail banner opens and closes through one shared fade.
 */
#include "base/enemies/BattleView.h"

#include "base/enemies/EnemyHealthBar.h"
#include "core/Config.h"
#include "core/amount/CoinUnit.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Binder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

using namespace Engine;

namespace Factory::Enemy {
namespace {

constexpr Vec2 kBossButtonOffset{0, -4};
constexpr float kFailDimming = 0.5f;
constexpr float kFailFadeTime = 0.4f;

}  // namespace

void BattleView::Bind(Binder& bind) {
    bind.Field("EnemyState", EnemyState);
    bind.Field("EnemyHealthBar", enemyBar);
    bind.Field("BossHealthBar", bossBar);
    bind.Field("normalTab", normalTab);
    bind.Field("bossTab", bossTab);
    bind.Field("levelProgress", levelProgress);
    bind.Field("enemyRewardText", enemyRewardText);
    bind.Field("bossRewardText", bossRewardText);
    bind.Field("bossRewardAnimText", bossRewardAnimText);
    bind.Field("battleBossBtn", battleBossBtn);
    bind.Field("bossComing", bossComing);
    bind.Field("battleBossVictory", battleBossVictory);
    bind.Field("battleBossFail", battleBossFail);
}

void BattleView::Place(Vec2 enemyPoint) {
    battleBossVictory->GetNode().SetPosition(enemyPoint);
    battleBossBtn->SetPosition(enemyPoint + kBossButtonOffset);
    // Both bars stay hidden until ShowEnemy turns one of them on.
    enemyBar->GetNode().SetActive(false);
    bossBar->GetNode().SetActive(false);
}

EnemyHealthBar& BattleView::ShowEnemy(Vec2 barPoint, const BigDecimal& health, bool isBoss) {
    EnemyState->SetPosition(barPoint);
    enemyBar->GetNode().SetActive(!isBoss);
    bossBar->GetNode().SetActive(isBoss);
    // Only a boss switches the tabs here. After it, the boss tab stays until ShowNormalTab is
    // called.
    if (isBoss) {
        normalTab->SetActive(false);
        bossTab->GetNode().SetActive(true);
        bossTab->Init(health);
    }
    EnemyHealthBar& bar = isBoss ? *bossBar : *enemyBar;
    bar.Init(health);
    return bar;
}

void BattleView::ShowNormalTab(float levelShare) {
    normalTab->SetActive(true);
    bossTab->GetNode().SetActive(false);
    // A share of 1.2 fills the image just as 1 does, and one below 0 leaves it empty.
    levelProgress->fillAmount = Clamp01(levelShare);
}

void BattleView::ShowIncomes(const BigDecimal& enemyIncome, const BigDecimal& bossIncome) {
    enemyRewardText->SetParameter("value", Utils::CoinUnit(enemyIncome, false));
    const std::string bossText = Utils::CoinUnit(bossIncome, false);
    bossRewardText->SetText(bossText);
    bossRewardAnimText->SetText(bossText);
}

void BattleView::RefreshTabBossInfo(float countdown) {
    // The second argument is the share of time left: with a bossBattleTime of 30, a countdown of
    // 15 gives 0.5.
    bossTab->UpdateCountdown(countdown, countdown / Config::bossBattleTime);
}

void BattleView::RefreshTabBossHealth(const BigDecimal& currentHealth) {
    bossTab->UpdateHealthBar(currentHealth);
}

void BattleView::SetBossCallable(bool canCall) {
    battleBossBtn->Require<Button>().interactable = canCall;
    // Only a button that can call the boss beckons.
    Node& face = *battleBossBtn->Find("Face");
    face.Require<Animator>().SetEnabled(canCall);
    // An animator switched off in mid-beat could leave the face at whatever scale it had reached.
    if (!canCall) face.SetScale(1);
}

void BattleView::OnBossRefused(const Object& owner, Callback refuse) {
    battleBossBtn->Require<Button>().onRefused.Add(owner, std::move(refuse));
}

void BattleView::PlayBossComing() { bossComing->Play("Coming"); }

void BattleView::PlayVictory() { battleBossVictory->SetTrigger("Run"); }

Vec2 BattleView::VictoryPosition() const { return battleBossVictory->GetNode().Position(); }

void BattleView::OpenFail() {
    // CloseFail leaves the banner inactive, so it must be active again before a fade can be seen.
    battleBossFail->SetActive(true);
    FadeFail(true);
}

void BattleView::CloseFail() { FadeFail(false); }

void BattleView::FadeFail(bool isShown) {
    // An older fade would pull against this one, and its OnComplete could hide a banner that has
    // just been opened again.
    Tweens::Kill(*this);
    // Background and content fade together in real time. The active state is set at the end, so
    // that closing shows the whole fade before the banner goes.
    Tweens::Sequence(*this)
        .Append(Tweens::Fade(battleBossFail->At<Image>("Bg"), isShown ? kFailDimming : 0, kFailFadeTime))
        .Join(Tweens::Fade(battleBossFail->At<CanvasGroup>("Content"), isShown ? 1 : 0, kFailFadeTime))
        .RealTime()
        .OnComplete([this, isShown] { battleBossFail->SetActive(isShown); });
}

}  // namespace Factory::Enemy
