#pragma once

#include <vector>

#include "engine/records/Record.h"
#include "engine/render/Atlas.h"
#include "soldiers/catalogue/SoldierSkillName.h"

namespace Soldier {

enum class SkillTriggerTime { Attack, Hurt, Dead, Born };

// How an effect's value reads in the skill's description.
enum class SkillStateType { Value, Percentage, Time };

// One pair of numbers that a skill's routine reads.
struct SkillEffect {
    SkillStateType stateType = SkillStateType::Value;
    float value = 0;
    float time = 0;

    void Fields(Engine::Record& record) {
        record.Field("stateType", stateType);
        record.Field("value", value);
        record.Field("time", time);
    }
};

// A skill of one soldier: when it fires, from which level, and with what numbers.
struct SoldierSkill {
    SkillTriggerTime triggerTime = SkillTriggerTime::Attack;
    int skillUnlockLevel = 1;
    SoldierSkillName skillName{};
    float probability = 1;
    std::vector<SkillEffect> effects;
    const Engine::Sprite* icon = nullptr;

    void Fields(Engine::Record& record) {
        record.Field("triggerTime", triggerTime);
        record.Field("skillUnlockLevel", skillUnlockLevel);
        record.Field("skillName", skillName);
        record.Field("probability", probability);
        record.Field("effects", effects);
        record.Field("icon", icon);
    }
};

}  // namespace Soldier
