/*
 * Gathers shared values for layers, colours, battle, elemental reactions and advert rewards. All
 * of them are fixed at compile time except `language`, which can change while the program runs.
 */
#pragma once

#include "core/types/LanguageItem.h"
#include "core/types/RareType.h"
#include "engine/base/Color.h"

// Tuning constants that more than one feature reads. Times are in seconds.
namespace Config {

// The language in use; the language manager sets it as each launch begins.
inline LanguageItem language = LanguageItem::English;

inline constexpr int LayerMaskEnemy = 1 << 7;
// A layer number, whereas the names with Mask hold a single set bit: 1 << 10 is 1024. The two are
// not interchangeable, and the mask below follows when this number changes.
inline constexpr int LayerBuild = 10;
inline constexpr int LayerMaskBuild = 1 << LayerBuild;

inline constexpr auto redColor = Engine::Color::Hex(0xF34414);
inline constexpr Engine::Color greenColor{0, 0.8301887f, 0.3658783f};

inline constexpr float soldierAttackDelay = 2;
inline constexpr float enemyAttackDelay = 3;
inline constexpr float bossBattleTime = 20;
inline constexpr int advancedBoxCount = 20;
inline constexpr int soldierTrainMaxLevel = 10;

inline constexpr float elementalReactionOverload = 1.5f;
inline constexpr float elementalReactionMelt = 1.5f;
inline constexpr float elementalReactionEvaporate = 1.5f;
inline constexpr float elementalReactionCombustion = 2;
inline constexpr float elementalReactionElectricShockSlowDown = 0.2f;
inline constexpr float elementalReactionElectricShockTime = 0.5f;
inline constexpr float elementalReactionThunderBlast = 1;
inline constexpr float elementalReactionFreeze = 0.5f;
inline constexpr float elementalReactionTreat = 0.2f;
inline constexpr float elementalReactionShield = 0.2f;

inline constexpr int AdsRewardReceiveNeedCount = 5;
inline constexpr int AdsRewardEveryDayMaxCount = 20;

// Only Sr and Ssr are told apart; every other rarity, including one added to the enum later, gets
// the last colour.
constexpr Engine::Color RareColor(Soldier::RareType rarity) {
    if (rarity == Soldier::RareType::Sr) return Engine::Color::Hex(0xC85CFF);
    if (rarity == Soldier::RareType::Ssr) return Engine::Color::Hex(0xFBC23D);
    return Engine::Color::Hex(0x39DDF9);
}

}  // namespace Config
