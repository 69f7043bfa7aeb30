#pragma once

#include <string>
#include <vector>

#include "base/barracks/BarracksData.h"
#include "base/machines/ElementMachineData.h"

namespace Factory::Building {

// The prices and rates of every barracks and machine of every map: the table "GameData/FactoryWorks".
struct WorksData {
    std::vector<Barracks::BarracksBaseData> barracks;
    std::vector<ElementMachine::ElementMachineBaseData> machines;

    static const WorksData& Current();
    void Fields(Engine::Record& record);

    // An unknown id is a ContentError.
    const Barracks::BarracksBaseData& GetBarracks(const std::string& id) const;
    const ElementMachine::ElementMachineBaseData& GetMachine(const std::string& id) const;
};

}  // namespace Factory::Building
