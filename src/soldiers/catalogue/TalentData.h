#pragma once

#include <string>

#include "engine/records/Record.h"
#include "engine/render/Atlas.h"

namespace Soldier {

// A talent that the base's element machines unlock. Its description is the term "talent/describe/" + id.
struct TalentData {
    std::string talentId;
    const Engine::Sprite* icon = nullptr;

    void Fields(Engine::Record& record) {
        record.Field("talentId", talentId);
        record.Field("icon", icon);
    }
};

}  // namespace Soldier
