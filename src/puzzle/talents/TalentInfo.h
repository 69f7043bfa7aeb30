#pragma once

#include <string>

#include "engine/records/Record.h"
#include "engine/render/Atlas.h"
#include "puzzle/talents/Quality.h"
#include "puzzle/talents/TalentType.h"

namespace Zumblo::Talent {

// One talent of the pool.
struct TalentInfo {
    std::string id;
    TalentType talentType = TalentType::ZumbloI;
    float value = 0;
    // How many more times it may be picked in this run.
    int maxLevel = 1;
    Quality quality = Quality::Common;
    const Engine::Sprite* icon = nullptr;

    void Fields(Engine::Record& record) {
        record.Field("id", id);
        record.Field("talentType", talentType);
        record.Field("value", value);
        record.Field("maxLevel", maxLevel);
        record.Field("quality", quality);
        record.Field("icon", icon);
    }
};

}  // namespace Zumblo::Talent
