/*
 * Gathers the strings under which values are saved, so that the code that writes an entry and the
 * code that reads it spell it alike. Some are whole keys, some are pieces to be joined with an id,
 * a name or a number, and the last two are tags that are not saved. The constants do not say
 * whether an entry belongs to a map: that depends on which LocalData methods they are passed to.
 */
#pragma once

// The names of saved entries. Each holds its own name, and saves depend on it: never rename one.
namespace Key {

// The same constant can name two entries: LocalData::GetGlobalInt would look under "Energy",
// GetInt under "Map1/Energy". Reading and writing must use the same family of methods.
inline constexpr char Energy[] = "Energy";
inline constexpr char EnergyData[] = "EnergyData";
inline constexpr char EnergyRecoveryTime[] = "EnergyRecoveryTime";
inline constexpr char AdsWatchData[] = "AdsWatchData";
inline constexpr char UserData[] = "UserData";
inline constexpr char Settings[] = "Settings";
inline constexpr char LanguageData[] = "LanguageData";
// LocalData reads this in InitData and then answers from memory, so a change made directly to the
// entry is not noticed until InitData runs again.
inline constexpr char CompletedGuide[] = "CompletedGuide";
// Despite the name, LocalData keeps here whether the player has been asked for a review.
inline constexpr char ShowRevive[] = "ShowRevive";
inline constexpr char GameInit[] = "GameInit";
inline constexpr char DailySignIn[] = "DailySignIn";
inline constexpr char NextDayRetain[] = "NextDayRetain";
inline constexpr char PiggyBank[] = "PiggyBank";
inline constexpr char NormalBoxCount[] = "NormalBoxCount";
inline constexpr char AdvancedBoxCount[] = "AdvancedBoxCount";
inline constexpr char NormalBoxFragmentCount[] = "NormalBoxFragmentCount";
inline constexpr char AdvancedBoxFragmentCount[] = "AdvancedBoxFragmentCount";
inline constexpr char AdvancedBoxDrawCount[] = "AdvancedBoxDrawCount";
inline constexpr char DrawRewardList[] = "DrawRewardList";
inline constexpr char AdBoxState[] = "AdBoxState";
inline constexpr char EveryDaySpecial[] = "EveryDaySpecial";
inline constexpr char MapLevel[] = "MapLevel";
inline constexpr char ClearanceMapInfo[] = "ClearanceMapInfo";
inline constexpr char ClearanceMapRewardInfo[] = "ClearanceMapRewardInfo";
inline constexpr char TempMapLevel[] = "TempMapLevel";
inline constexpr char LostRunReward[] = "LostRunReward";
inline constexpr char ReduceDifficulty[] = "ReduceDifficulty";
inline constexpr char ZumbloTeamSelectIndex[] = "ZumbloTeamSelectIndex";
inline constexpr char SoldierData[] = "SoldierData";
inline constexpr char FactoryMap[] = "FactoryMap";
inline constexpr char SpecialSkillIncome[] = "SpecialSkillIncome";
inline constexpr char SpecialSkillAttack[] = "SpecialSkillAttack";
inline constexpr char SpecialSkillSpeed[] = "SpecialSkillSpeed";
inline constexpr char OfflineTime[] = "OfflineTime";
inline constexpr char SoldierTeamData[] = "SoldierTeamData";
inline constexpr char SoldierLevelData[] = "SoldierLevelData";
inline constexpr char FactoryNormalFragment[] = "FactoryNormalFragment";
inline constexpr char FactoryAdvancedFragment[] = "FactoryAdvancedFragment";
inline constexpr char LevelNormalRewardNum[] = "LevelNormalRewardNum";
inline constexpr char FactoryBossIncomeOwed[] = "FactoryBossIncomeOwed";
inline constexpr char ClockSeen[] = "ClockSeen";

// Pieces of composed keys.
inline constexpr char Plot[] = "Plot";                                              // + story id
inline constexpr char SubscriptionVipReceiveTime[] = "SubscriptionVipReceiveTime";  // + card id
// Map name Map1 and level 5 give "MapLevelHighestMap15", with nothing between the parts.
inline constexpr char MapLevelHighest[] = "MapLevelHighest";  // + map name + level number
inline constexpr char ZumbloTeamArray[] = "ZumbloTeamArray";  // + preset index
inline constexpr char Barracks[] = "Barracks";                // + barracks id
inline constexpr char ElementMachine[] = "ElementMachine";    // + machine id
// The piece stands in the middle: a scene name Zumblo and level 3 give "ZumbloFirstReward3".
inline constexpr char FirstReward[] = "FirstReward";          // between scene name and level number

// Not entries: the object tags of a run's units.
inline constexpr char Soldier[] = "Soldier";
inline constexpr char Enemy[] = "Enemy";

}  // namespace Key
