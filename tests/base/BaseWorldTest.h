#pragma once

#include <fmt/core.h>

#include "base/enemies/EnemyManager.h"
#include "base/map/FactoryManager.h"
#include "economy/AssetManager.h"
#include "support/GameTest.h"

// The base with its barracks switched off, so that a test deals all the blows itself.
class BaseWorldTest : public GameTest {
protected:
    BaseWorldTest() { Do("set int CompletedGuide 1\nset int PlotFactoryFirst 1"); }

    void SaveProgress(int map, int level, bool isDone = false) {
        Do(fmt::format(R"(set text FactoryMap {{"curMap":{},"curLevel":{},"isDone":{}}})", map, level,
                       isDone));
    }
    void Enter() {
        // From the launch after the first visit, the daily sign-in greets the player first.
        if (Shown("SignInManager.signInDetail")) {
            Tap("@SignInManager.CloseSignIn");
            Wait(1);
        }
        Tap("/Main/Home/TabBar/Factory");
        Wait(1);
    }
    void LaunchAndEnter() {
        Launch();
        Base().CurrentMap->At("Barracks").SetActive(false);
        Enter();
    }
    // Beats enemies one after another, and waits for the next.
    void Kill(int count = 1) {
        for (int i = 0; i < count; ++i) {
            Enemies().CurrentEnemy->Hurt(BigDecimal("1" + std::string(20, '0')), false);
            Wait(0.6);
        }
    }
    void CallBoss() {
        Kill(3);
        Tap("@Factory::Enemy::EnemyManager.StartBattleBoss");
        Wait(0.6);
    }

    static Factory::FactoryManager& Base() { return *Factory::FactoryManager::Instance(); }
    static Factory::Enemy::EnemyManager& Enemies() { return *Factory::Enemy::EnemyManager::Instance(); }
    static double Money() { return static_cast<double>(Asset::AssetManager::Instance()->Money()); }
    static double Income() { return static_cast<double>(Enemies().CurrentEnemyIncome()); }
    static std::string Line(const std::string& field) { return "Factory::Enemy::EnemyManager." + field; }
};
