/*
 * Loads the table of buildings and finds its records by id, through one template that serves both
 * lists.
 */
#include "base/buildings/WorksData.h"

#include "engine/base/ContentError.h"
#include "engine/records/Table.h"

namespace Factory::Building {
namespace {

template <class Data>
const Data& Get(const std::vector<Data>& records, const std::string& id) {
    // A linear search by the id member; of two records with the same id, the first wins.
    const auto record = std::ranges::find(records, id, &Data::id);
    if (record == records.end())
        throw Engine::ContentError("GameData/FactoryWorks has no building \"" + id + '"');
    // The reference points into the vector, so it holds only while the table's records stay in
    // place.
    return *record;
}

}  // namespace

const WorksData& WorksData::Current() { return Engine::LoadTable<WorksData>("GameData/FactoryWorks"); }

void WorksData::Fields(Engine::Record& record) {
    record.Field("barracks", barracks);
    record.Field("machines", machines);
}

const Barracks::BarracksBaseData& WorksData::GetBarracks(const std::string& id) const {
    return Get(barracks, id);
}

const ElementMachine::ElementMachineBaseData& WorksData::GetMachine(const std::string& id) const {
    return Get(machines, id);
}

}  // namespace Factory::Building
