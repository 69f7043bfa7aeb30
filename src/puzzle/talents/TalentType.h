#pragma once

namespace Zumblo::Talent {

// What a talent improves. The first seven are in the order of the kinds of piece, which index them.
enum class TalentType {
    ZumbloI,
    ZumbloJ,
    ZumbloL,
    ZumbloO,
    ZumbloS,
    ZumbloT,
    ZumbloZ,
    ZumbloIByTimes,
    ZumbloSlowly,
    ZumbloClearAll,
    AttackPowerIncreased,
    BloodIncreased,
    RestoreByLevelUp,
    RestoreByPass,
    RecruitMage,
    BattleSupport,
    EnemySlowly,
    ExpBonus,
    MultilineDel,
};

}  // namespace Zumblo::Talent
