#pragma once

#include <functional>

#include "puzzle/enemies/Boss.h"
#include "puzzle/field/Castle.h"
#include "puzzle/field/Portal.h"
#include "puzzle/flow/GameManager.h"
#include "puzzle/level/LevelManager.h"
#include "puzzle/units/SoldierCharacter.h"
#include "support/GameTest.h"

// A run on a real level whose pieces don't fall, with units put where a test wants them.
class BattleTest : public GameTest {
protected:
    using SoldierCharacter = Zumblo::Soldier::SoldierCharacter;
    using EnemyCharacter = Zumblo::Enemy::EnemyCharacter;
    using Element = Soldier::ElementalForce;

    // The middle of the left road, which every map but those of the right layout has.
    static constexpr Engine::Vec2 kOnTheRoad{-2.15f, 8};

    BattleTest() { Do("set int CompletedGuide 1"); }

    // Launches the game with that level selected, and waits until its run has begun.
    void StartRun(GameData::MapItem map = GameData::MapItem::Map1, int level = 0);
    // The same with the opening done, and no waves to come.
    void StartQuietRun(GameData::MapItem map = GameData::MapItem::Map1);
    // Answers the real seconds that it took. Fails the test when they would be more than `limit`.
    double WaitUntil(const std::function<bool()>& isDone, double limit = 60, Here here = Here::current());

    // These stand still until they are given a speed. A soldier takes a second to land.
    SoldierCharacter& PlaceSoldier(Engine::Vec2 position, int health);
    EnemyCharacter& PlaceEnemy(Engine::Vec2 position, int health, Element element = Element::Normal);
    Zumblo::Enemy::Boss& PlaceBoss(EnemyType type);

    static std::vector<Engine::Node*> Tagged(std::string_view tag);
    static Zumblo::Level::LevelManager& Level() { return *Zumblo::Level::LevelManager::Instance(); }
    static Zumblo::GameManager& Game() { return *Zumblo::GameManager::Instance(); }
    static bool IsGoing() { return Zumblo::GameManager::IsRunGoing(); }
};
