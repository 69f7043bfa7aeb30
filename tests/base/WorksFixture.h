/*
 * Gives tests of the base a common start and short ways to its buildings, its money and the
 * passing of time. The constructor writes the saved values, a test may add its own, and
 * EnterBase() then launches and opens the base. The accessors look up the managers on each call,
 * so they also hold after a relaunch, whereas a reference kept from before one does not.
 */
#pragma once

#include "base/barracks/BarracksManager.h"
#include "base/machines/ElementMachineManager.h"
#include "base/soldiers/SoldierController.h"
#include "economy/AssetManager.h"
#include "engine/scene/Scene.h"
#include "support/GameTest.h"

// The base's buildings and soldiers on the first map.
class WorksFixture : public GameTest {
protected:
    using BuildState = Factory::Building::BuildState;
    using BarracksController = Factory::Building::Barracks::BarracksController;
    using Machine = Factory::Building::ElementMachine::ElementMachineController;
    using BaseSoldier = Factory::Character::SoldierController;

    WorksFixture() { Do("set int CompletedGuide 1\nset int PlotFactoryFirst 1\nset text AssetMoney 0"); }

    void EnterBase() {
        Launch();
        Do("wait 0.5\ntap /Main/Home/TabBar/Factory\nwait 1");
    }

    static auto& Barracks() { return *Factory::Building::Barracks::BarracksManager::Instance(); }
    static auto& Machines() { return *Factory::Building::ElementMachine::ElementMachineManager::Instance(); }
    static BarracksController& BarracksAt(int index) { return *Barracks().allBarracks.at(index); }
    static Machine& MachineAt(int index) { return *Machines().AllElementMachine.at(index); }

    static BigDecimal Money() { return Asset::AssetManager::Instance()->Money(); }
    static void Earn(const BigDecimal& money) { Asset::AssetManager::Instance()->HandleMoney(money); }

    // Those that are out of their pools.
    template <class T>
    static std::vector<T*> Active() {
        std::vector<T*> all = Engine::Scene::Current().Root().GetAllInChildren<T>();
        std::erase_if(all, [](const T* each) { return !each->IsActive(); });
        return all;
    }

    // False if it doesn't come to that in time.
    bool RunUntil(const std::function<bool()>& isReached, int seconds) {
        for (int frame = 0; frame < seconds * 60 && !isReached(); ++frame) Frames();
        return isReached();
    }
};
