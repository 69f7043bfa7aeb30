/*
 * Tests what is kept between launches: flags and dates through LocalData, and records,
 * dictionaries and lists stored as text. Many expectations look at the raw entries in Preferences,
 * because their keys and formats are what existing saves contain. The last test feeds damaged
 * entries to the readers and follows them to where they are set aside.
 */
#include "core/amount/BigDecimal.h"
#include "core/save/Key.h"
#include "core/save/LocalData.h"
#include "core/save/SavedRecord.h"
#include "engine/platform/Preferences.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace GameData {
namespace {

using Engine::DateTime;
using Engine::Preferences;
using Engine::PreferenceValue;

struct Vault {
    BigDecimal money;
    int slot = 0;

    // One function serves both reading and writing, so the names here are the names in the saved
    // text and their order is the order there.
    void Fields(Engine::Record& record) {
        record.Field("money", money);
        record.Field("slot", slot);
    }
};

// Returns a copy, with nullopt for a missing key, so a test can compare the stored value and its
// type in one step.
std::optional<PreferenceValue> Entry(std::string_view key) {
    const PreferenceValue* entry = Preferences::Current().Find(key);
    return entry ? std::optional(*entry) : std::nullopt;
}

using LocalDataTest = EngineTest;
using SavedRecordTest = EngineTest;

TEST_F(LocalDataTest, FlagsLastAndBoostsEndWithTheLaunch) {
    LocalData::InitData();
    EXPECT_FALSE(LocalData::IsCompletedGuide());
    LocalData::CompletedGuide();
    LocalData::SetGlobalInt(Key::ShowRevive, 2);
    LocalData::SetPlot("Map1_Start");
    LocalData::SetDateTime(Key::OfflineTime, DateTime(2026, 3, 1, 9, 25, 50));
    LocalData::SetFactorySpeedMultiple(2);

    // The preferences outlive this and what was held in memory doesn't: the factory speed set to 2
    // reads 1 again.
    Relaunch();
    LocalData::InitData();
    EXPECT_TRUE(LocalData::IsCompletedGuide());
    EXPECT_FALSE(LocalData::IsShowRevive());
    EXPECT_TRUE(LocalData::PlotHasKey("Map1_Start"));
    EXPECT_EQ(Entry("PlotMap1_Start"), PreferenceValue(1));
    // The date and the time are joined without a space between them.
    EXPECT_EQ(Entry("Map1/OfflineTime"), PreferenceValue("2026030109:25:50"));
    EXPECT_EQ(LocalData::FactorySpeedMultiple(), 1);
}

TEST_F(SavedRecordTest, ADictionaryKeepsItsOrderAndDropsUnpairedKeys) {
    // Three keys but two values: the 7 has no partner and is gone after saving.
    SaveText("vaults", R"({"keys":[4,0,7],"values":[{"money":"1.5"},{"slot":2}]})");
    auto vaults = LoadDictionary<MapItem, Vault>("vaults").value();
    Vault& first = vaults.At(MapItem::Map5);
    // Adds an entry while the reference to the first one is held, and that reference must stay
    // usable for the next line. The new key is saved last, so the order is that of insertion and
    // not of the numbers.
    vaults[MapItem::Map2].slot = 3;
    first.money += 1;
    SaveDictionary("vaults", vaults);
    EXPECT_EQ(LoadText("vaults"), R"({"keys":[4,0,1],"values":[{"money":"2.5","slot":0},)"
                                  R"({"money":"0","slot":2},{"money":"0","slot":3}]})");
}

TEST_F(SavedRecordTest, ABadEntryIsRescuedAndReadsAsAbsent) {
    const struct {
        PreferenceValue stored;
        // Reads the entry the way the game would and tells whether the result is the fallback or
        // nothing at all. The cases cover a wrong type, a number out of range, unreadable text and
        // a record that its own check turns down.
        bool (*readsAsAbsent)();
    } cases[] = {
        {"7", [] { return LocalData::GetGlobalInt("entry", 30) == 30; }},
        {1.0f, [] { return !LocalData::GetGlobalBool("entry", false); }},
        {3, [] { return !LoadInt("entry", 0, 2); }},
        {"soon", [] { return LocalData::GetGlobalDateTime("entry", DateTime()) == DateTime(); }},
        {"1E+07", [] { return !LoadDecimal("entry"); }},
        {R"({"slot":)", [] { return !LoadRecord<Vault>("entry"); }},
        {R"({"money":"lots"})", [] { return !LoadRecord<Vault>("entry"); }},
        {R"({"slot":9})",
         [] { return !LoadRecord<Vault>("entry", [](const Vault& v) { return v.slot < 3; }); }},
        {R"({"target":[0,30]})", [] { return !LoadList<MapItem>("entry"); }},
    };
    int rescues = 0;
    for (const auto& [stored, readsAsAbsent] : cases) {
        SCOPED_TRACE(++rescues);
        Preferences::Current().Set("entry", stored);
        EXPECT_TRUE(readsAsAbsent());
        // The bad value is moved, not copied, so the next read finds no entry at all.
        EXPECT_FALSE(Entry("entry"));
        EXPECT_TRUE(TakeProblems().find("Rescue/entry") != std::string::npos);
        // Rescued values never overwrite each other: the first goes to Rescue/entry, the second to
        // Rescue/entry/2, and so on up to 9.
        EXPECT_EQ(Entry(rescues == 1 ? "Rescue/entry" : "Rescue/entry/" + std::to_string(rescues)), stored);
        EXPECT_EQ(Preferences::Current().TakeNotice(), Engine::SaveNotice::EntryDamaged);
    }
}

}  // namespace
}  // namespace GameData
