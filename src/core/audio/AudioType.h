/*
 * Names the kinds of effect that callers pass to Play and that the sound table is searched by. A
 * table entry starts out as Click until its own kind is read.
 */
#pragma once

namespace Audio {

// The kinds of sound effect.
enum class AudioType {
    Click,
    LotReward,
    SignIn,
    Money,
    Tip,
    BuildDone,
    Upgrade,
    BoxPlay,
    BoxGet,
    RandomEvent,
    UpgradeEffect,
    Menu,
    GiftPlay,
    GiftGet,
    SelectMap,
    NewMap,
    Start,
    Swipe,
    Rotate,
    Stop,
    DeleteLine,
    SoldierReady,
    EnemyDie,
    Warning,
    GameStart,
    PirateKingAttack,
    Wipe,
    Sword,
    Portal,
    Health,
    Curse,
    Talent,
    Join,
    Task,
    LevelUp,
    GetReward,
    ZumbloVictory,
    ZumbloFail,
    SoldierCall,
    SoldierDown,
};

}  // namespace Audio
