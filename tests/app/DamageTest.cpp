#include "core/save/Key.h"
#include "engine/base/Parse.h"
#include "engine/platform/Preferences.h"
#include "engine/text/Translations.h"
#include "support/Device.h"
#include "support/FullDisk.h"
#include "support/ProblemLog.h"
#include "support/Saves.h"

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <regex>
#include <set>

namespace {

using Engine::PreferenceMap;
using Engine::PreferenceValue;

// A launch that takes any notice about the save, then opens every tab, so that each part of the game reads
// its entries, and ends on the home screen. A tab that something covers is passed over; the log tells of
// any trouble. Answers the notice's text, if there was one.
std::string Visit(Device& device) {
    std::string notice;
    const auto takeNotice = [&] {
        if (device.Do("shown SaveNoticeDialog.dialog") != "true") return;
        notice = device.Do("text SaveNoticeDialog.message");
        device.Do("tap SaveNoticeDialog.dialog/Content/OkBtn");
    };
    device.Do("launch\nwait 2");
    takeNotice();
    // Alike with a notice or without, for what the clock goes into.
    device.Do("wait 1");
    for (const int tab : {0, 1, 3, 4, 2}) {
        device.driver.Run(fmt::format("tap TabCallback[{}]", tab));
        device.Do("wait 1");
    }
    takeNotice();
    return notice;
}

// The entries that play leaves in the late save, and each kind of entry that it may not have reached.
PreferenceMap PlayedSave() {
    Device device(1);
    device.Do(Saves::kStarts[2].script);
    device.Do(R"(launch
        wait 1
        tap SignInManager.signInDetail/Content/List/#0
        wait 2.5
        tap @GetAssetAnim.CloseAnim
        wait 1
        tap TabCallback[3]
        tap DrawReward.normalBoxTab
        tap DrawReward.normalBoxContent/BuyBtnTen
        wait 1
        monkey 60
        quit)");
    PreferenceMap entries = device.Entries();
    const std::string json = R"({"target":[{"assetType":10,"soldierType":28,"rewardNum":5,"iconIndex":0}]})";
    const PreferenceMap unreached = {
        {Key::AdvancedBoxCount, 3},
        {Key::AdvancedBoxDrawCount, 7},
        {Key::DrawRewardList, json},
        {Key::ReduceDifficulty, 0.9f},
        {Key::TempMapLevel, R"({"castleHealth":5,"doorHealth":6,"skillLevel":2,"skillArray":[1]})"},
        {Key::ZumbloTeamSelectIndex, 1},
        {std::string(Key::ZumbloTeamArray) + "1", R"({"target":[0,65]})"},
        {std::string(Key::MapLevelHighest) + "Map12", 3},
        {std::string(Key::SubscriptionVipReceiveTime) + "Advanced", "2026030109:00:00"},
        {std::string("Main") + Key::FirstReward + "3", 1},
        {Key::Energy, 25},
        {Key::EnergyRecoveryTime, "2026030109:25:50"},
        {Key::EnergyData, R"({"buyNum":1,"buyTime":"2026030109:06:42"})"},
        {Key::AdsWatchData, R"({"watchCount":7,"receiveCount":0,"watchTime":"2026030109:00:00"})"},
        {Key::AdBoxState, R"({"count":1,"openTime":"2026030109:10:33"})"},
        {Key::Settings, R"({"music":false,"sound":true,"shake":true,"clockwise":true,"gameMode":0,)"
                        R"("controlMode":2,"blockTipTransparency":5.0,"sensitivityValue":46.0,)"
                        R"("rangeDownValue":100.0,"fallSpeedValue":7.0})"},
        {Key::LanguageData, R"({"language":0,"isSetLanguage":true})"},
        {Key::EveryDaySpecial,
         R"({"count":1,"refreshTime":"2026030109:06:35","currentSpecials":)"
         R"(["SpecialAdvancedBox","SpecialNormalFragments","SpecialCoinPile",)"
         R"("SpecialNormalBox","SpecialCoinSack","SpecialAdvancedFragments"],"doneBuyList":[3]})"},
        {Key::SoldierTeamData, R"({"keys":[0],"values":[65]})"},
        {Key::FactoryAdvancedFragment, 3},
        {Key::SpecialSkillIncome, "2026030110:30:21"},
        {"AssetAdCoupon", 5},
        {"DailyRechargeData", R"({"keys":[1772323200],"values":[{"day":0,"money":55.0,"isReceive":false}]})"},
        {"Day7FinishTaskIds", R"({"target":["Day1CheckIn"]})"},
        {"Day7ActivityLevelReceiveRewardId", R"({"target":["Points10"]})"},
        {"Day7Task_Day1Rows2", 30},
        {"CountDailyData_Recruit", R"({"time":0,"count":1})"},
        {"ShopDiamondPouch", 1},
        {"ShopTakes_ShopDiamondPouch", R"({"time":1772355600,"count":1})"},
    };
    for (const auto& [key, value] : unreached) entries.try_emplace(key, value);
    return entries;
}

void Replace(const std::string& folder, const PreferenceMap& entries) {
    Engine::Preferences store(folder);
    for (const std::string& key : store.Keys()) store.DeleteKey(key);
    for (const auto& [key, value] : entries) store.Set(key, value);
}

// Each number in a text, as `number` gives it.
std::string EveryNumber(const std::string& text, const char* number) {
    static const std::regex kNumber(R"(-?\d+(\.\d+)?)");
    return std::regex_replace(text, kNumber, number);
}

struct Damage {
    const char* name;
    PreferenceValue (*make)(const PreferenceValue& sound);
};

const Damage kDamages[] = {
    {"cut short",
     [](const PreferenceValue& sound) -> PreferenceValue {
         const std::string* text = std::get_if<std::string>(&sound);
         return text ? text->substr(0, text->size() / 2) : "";
     }},
    {"of the wrong kind",
     [](const PreferenceValue& sound) -> PreferenceValue {
         if (std::holds_alternative<std::string>(sound)) return 7;
         return "seven";
     }},
    {"huge",
     [](const PreferenceValue& sound) -> PreferenceValue {
         if (std::holds_alternative<int>(sound)) return std::numeric_limits<int>::max();
         if (std::holds_alternative<float>(sound)) return std::numeric_limits<float>::max();
         const std::string& text = std::get<std::string>(sound);
         return text.find_first_of("0123456789") == text.npos ? std::string(100000, '9')
                                                              : EveryNumber(text, "99999999999999999999");
     }},
    {"negative",
     [](const PreferenceValue& sound) -> PreferenceValue {
         if (std::holds_alternative<int>(sound)) return -5;
         if (std::holds_alternative<float>(sound)) return -1e9f;
         return EveryNumber(std::get<std::string>(sound), "-5");
     }},
    {"out of range",
     [](const PreferenceValue& sound) -> PreferenceValue {
         if (std::holds_alternative<int>(sound)) return 1000;
         if (std::holds_alternative<float>(sound)) return 1000.0f;
         return EveryNumber(std::get<std::string>(sound), "1000");
     }},
};

// Where what an entry held goes into another as the game starts: the soldier fragments that a draw owes, the
// energy that came back while the game was closed.
bool IsConsequence(const std::string& damaged, const std::string& other) {
    return (damaged == Key::DrawRewardList && other == Key::SoldierData) ||
           (damaged == Key::EnergyRecoveryTime && other == Key::Energy);
}

// The late save after play, and what a launch of it leaves undamaged. Made once, by the first test that asks,
// so that a failure to make them fails that test rather than passing for a skip.
struct Baseline {
    PreferenceMap played;
    PreferenceMap sound;
};

const Baseline& TheBaseline() {
    static const Baseline baseline = [] {
        Baseline made{PlayedSave(), {}};
        Device device(1);
        Replace(device.folder.Path(), made.played);
        Visit(device);
        device.Do("quit");
        made.sound = device.Entries();
        return made;
    }();
    return baseline;
}

class DamageTest : public testing::Test {
protected:
    const PreferenceMap& played = TheBaseline().played;
    const PreferenceMap& sound = TheBaseline().sound;
    ProblemLog problems;
    int missingTerms = 0;
};

// Each entry, damaged in each way in turn (in the short form one way for each, taken in turn): the game
// starts, tells the player if it had to set the entry aside, and loses nothing else.
TEST_F(DamageTest, ADamagedEntryCostsOnlyItself) {
    const Saves::Form form = Saves::Form::Current();
    constexpr int kKinds = std::size(kDamages);
    int round = 0;
    int damagedCount = 0;
    int rescued = 0;
    for (const auto& [key, value] : played) {
        for (int kind = 0; kind < kKinds; ++kind, ++round) {
            if (form.isLong ? round % form.Step() != form.First() : kind != round / kKinds % kKinds) continue;
            ++damagedCount;
            const Damage& damage = kDamages[kind];
            const PreferenceValue damaged = damage.make(value);
            SCOPED_TRACE(fmt::format("{} {}", key, damage.name));
            Device device(1);
            PreferenceMap entries = played;
            entries[key] = damaged;
            Replace(device.folder.Path(), entries);
            try {
                const std::string notice = Visit(device);
                const std::string rescue = fmt::format("The saved entry \"{}\" is unusable", key);
                std::string others;
                bool isRescued = false;
                const std::string log = Saves::SeriousProblems(problems.Take(), missingTerms);
                for (const std::string_view line : Engine::Split(log, '\n')) {
                    if (line.starts_with(rescue)) {
                        isRescued = true;
                    } else if (!line.empty()) {
                        others.append(line).append("\n");
                    }
                }
                rescued += isRescued;
                EXPECT_EQ(others, "") << "beside the damaged entry";
                // Without the tutorial's flag the tutorial comes first, and the notice waits for the home
                // screen.
                if (isRescued && key != Key::CompletedGuide) {
                    EXPECT_EQ(notice, Engine::Translations::Get("saveNotice/EntryDamaged"));
                }
                device.Do("quit");
            } catch (const std::exception& error) {
                ADD_FAILURE() << error.what();
                continue;
            }
            std::set<std::string> lost;
            const PreferenceMap after = device.Entries();
            for (const auto& [soundKey, soundValue] : sound) {
                if (soundKey == key || !played.contains(soundKey) || IsConsequence(key, soundKey)) continue;
                const auto entry = after.find(soundKey);
                if (entry == after.end() || entry->second != soundValue) lost.insert(soundKey);
            }
            EXPECT_TRUE(lost.empty()) << fmt::format("also changed: {}", fmt::join(lost, ", "));
            for (const char* balance : Saves::kBalances) {
                const auto entry = after.find(balance);
                if (entry == after.end() || balance == key) continue;
                const int* count = std::get_if<int>(&entry->second);
                EXPECT_TRUE(count && *count >= 0) << balance;
            }
        }
    }
    std::printf("%d entries damaged, %d of them set aside\n", damagedCount, rescued);
}

// A save file cut short or written over is set aside whole, and a new game begins; the player is told.
TEST_F(DamageTest, AnUnreadableFileIsSetAsideAndANewSaveBegins) {
    const std::function<void(const std::string&)> damages[] = {
        [](const std::string& file) {
            std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
        },
        [](const std::string& file) { std::ofstream(file, std::ios::binary) << std::string(8192, '\x5a'); },
        [](const std::string& file) {
            std::fstream(file, std::ios::binary | std::ios::in | std::ios::out) << std::string(100, '\0');
        },
    };
    for (const auto& damage : damages) {
        Device device(1);
        Replace(device.folder.Path(), played);
        const std::string file = device.folder.Path() + "/save.db";
        damage(file);
        device.Do("launch\nwait 2");
        if (device.Do("shown SaveNoticeDialog.dialog") == "true") {
            EXPECT_EQ(device.Do("text SaveNoticeDialog.message"),
                      Engine::Translations::Get("saveNotice/SetAside"));
        } else {
            // The tutorial of the new game comes first, and the notice waits for the home screen.
            EXPECT_EQ(device.Do("get CompletedGuide"), "null");
        }
        EXPECT_TRUE(std::filesystem::exists(device.folder.Path() + "/save-unreadable-1.db"));
        EXPECT_EQ(device.Do("get AssetDiamond"), "null");
        device.Do("quit");
        EXPECT_NE(Saves::SeriousProblems(problems.Take(), missingTerms), "");
    }
}

// Purchases made while the disk is full are kept and saved once there is room; the player is told once.
TEST_F(DamageTest, AFullDiskLosesNothingOnceThereIsRoom) {
    Device device(1);
    Replace(device.folder.Path(), played);
    device.Do(R"(launch
        wait 2
        tap TabCallback[3]
        tap DrawReward.normalBoxTab)");
    const std::string boxes = device.Do("get NormalBoxCount");
    {
        const FullDisk disk;
        device.Do("tap DrawReward.normalBoxContent/BuyBtnOne\nwait 6");
        EXPECT_EQ(device.Do("shown SaveNoticeDialog.dialog"), "true");
        EXPECT_EQ(device.Do("text SaveNoticeDialog.message"),
                  Engine::Translations::Get("saveNotice/WriteFailed"));
    }
    const std::string spent = device.Do("get NormalBoxCount");
    EXPECT_EQ(std::stoi(spent), std::stoi(boxes) - 1);
    const PreferenceMap inMemory = device.Entries();
    device.Do("wait 1\nquit");
    PreferenceMap saved = device.Entries();
    EXPECT_EQ(saved.at("NormalBoxCount"), inMemory.at("NormalBoxCount"));
    EXPECT_EQ(saved.at("SoldierData"), inMemory.at("SoldierData"));
    EXPECT_TRUE(Saves::SeriousProblems(problems.Take(), missingTerms).find("could not be saved") !=
                std::string::npos);
}

}  // namespace
