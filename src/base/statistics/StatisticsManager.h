#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class Label;
struct Sprite;
}  // namespace Engine
namespace Ui {
class Dialog;
}
namespace Factory::Map {
class FactoryMapManager;
}
namespace Factory::Building::ElementMachine {
class ElementMachineController;
}

namespace Factory::Statistics {

// The page that sums up the base: its map, income and production, and a block for each built machine. It is
// filled afresh at every opening, and changes nothing.
class StatisticsManager : public Engine::Component {
public:
    void Bind(Engine::Binder& bind) override;

    void OpenDetail();
    void CloseDetail();

private:
    using Machine = Building::ElementMachine::ElementMachineController;

    void RefreshInfo();
    void FillBlock(Engine::Node& block, const Machine& machine);

    Engine::Ref<Map::FactoryMapManager> mapManager;
    Engine::Ref<Ui::Dialog> detail;
    Engine::Ref<Engine::Label> mapTitle;
    Engine::Ref<Engine::Label> income;
    Engine::Ref<Engine::Label> efficiency;
    Engine::Ref<Engine::Label> mapEfficiency;
    Engine::Ref<Engine::Label> offline;
    Engine::Ref<Engine::Node> elementMachineList;
    // By element.
    std::vector<const Engine::Sprite*> elementMachineImages;
};

}  // namespace Factory::Statistics
