#pragma once

#include "core/amount/BigDecimal.h"
#include "engine/base/Callback.h"
#include "engine/scene/Node.h"

namespace Engine {
class Animator;
class Binder;
class Image;
class Label;
}  // namespace Engine

namespace Factory::Enemy {

class EnemyHealthBar;

// All that tells the player how the base's fight stands: the bars over the enemy, the status at the top of
// the page, the boss button, and the banners of a boss's coming, its fall and its escape.
class BattleView : public Engine::Object {
public:
    void Bind(Engine::Binder& bind);

    // Moves what stands in the world to a new map, and clears what was shown of the old one.
    void Place(Engine::Vec2 enemyPoint);
    // Answers the bar that now belongs to the enemy.
    EnemyHealthBar& ShowEnemy(Engine::Vec2 barPoint, const BigDecimal& health, bool isBoss);
    void ShowNormalTab(float levelShare);
    void ShowIncomes(const BigDecimal& enemyIncome, const BigDecimal& bossIncome);
    void ShowBossButton(bool isShown) { battleBossBtn->SetActive(isShown); }
    // On a finished map the boss button looks unable, and a press runs `refuse` to say why.
    void SetBossCallable(bool canCall);
    void OnBossRefused(const Engine::Object& owner, Engine::Callback refuse);
    void RefreshTabBossInfo(float countdown);
    void RefreshTabBossHealth(const BigDecimal& currentHealth);

    void PlayBossComing();
    void PlayVictory();
    Engine::Vec2 VictoryPosition() const;
    void OpenFail();
    void CloseFail();

private:
    void FadeFail(bool isShown);

    Engine::Ref<Engine::Node> EnemyState;
    Engine::Ref<EnemyHealthBar> enemyBar;
    Engine::Ref<EnemyHealthBar> bossBar;
    Engine::Ref<Engine::Node> normalTab;
    Engine::Ref<EnemyHealthBar> bossTab;
    Engine::Ref<Engine::Image> levelProgress;
    Engine::Ref<Engine::Label> enemyRewardText;
    Engine::Ref<Engine::Label> bossRewardText;
    Engine::Ref<Engine::Label> bossRewardAnimText;
    Engine::Ref<Engine::Node> battleBossBtn;
    Engine::Ref<Engine::Animator> bossComing;
    Engine::Ref<Engine::Animator> battleBossVictory;
    Engine::Ref<Engine::Node> battleBossFail;
};

}  // namespace Factory::Enemy
