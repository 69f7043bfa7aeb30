#pragma once

#include <vector>

#include "core/types/ElementalForce.h"
#include "engine/records/Record.h"

namespace Soldier {

// Seen from the row's element: it resists those that it hits harder, and is weak to those it hits softer.
enum class RestraintType { Resist, Weakness };

// What a row's element does to one other element.
struct ElementRestraintInfo {
    ElementalForce elementalForce = ElementalForce::Normal;
    RestraintType restraintType = RestraintType::Resist;
    float damageMultiple = 1;

    void Fields(Engine::Record& record) {
        record.Field("elementalForce", elementalForce);
        record.Field("restraintType", restraintType);
        record.Field("damageMultiple", damageMultiple);
    }
};

// The multipliers of one element's hits. A pair without an entry counts as 1.
struct ElementRestraint {
    ElementalForce elementalForce = ElementalForce::Normal;
    std::vector<ElementRestraintInfo> info;

    void Fields(Engine::Record& record) {
        record.Field("elementalForce", elementalForce);
        record.Field("info", info);
    }
};

}  // namespace Soldier
