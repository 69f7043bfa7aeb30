/*
 * Saves preferences in a temporary folder, closes the store and compares what a second one reads
 * from the same folder. Stored() does that reading, so a test must let its own store go out of
 * scope first: a folder admits one store at a time. The later tests cover a process that ends
 * without closing its store, a save file that can't be read, and a disk that is full and then has
 * room again.
 */
#include "engine/platform/Preferences.h"

#include "support/FullDisk.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace Engine {
namespace {

class PreferencesTest : public testing::Test {
protected:
    PreferenceMap Stored() const {
        const Preferences store(folder);
        PreferenceMap entries;
        // Find is dereferenced without a check because the key has just come from Keys().
        for (const std::string& key : store.Keys()) entries[key] = *store.Find(key);
        return entries;
    }

    TempFolder temp;
    std::string folder = temp.Path() + "/new";
};

TEST_F(PreferencesTest, KeepsKindsAndDeletionsAcrossLaunches) {
    const PreferenceMap entries = {
        {"int", 1}, {"float", 1.0f}, {"tenth", 0.1f}, {"text", "1"}, {"empty", ""}};
    {
        Preferences store(folder);
        store.Set("gone", 1);
        // An int under a key that entries later sets to the string "1", so the kind must change
        // along with the value.
        store.Set("text", 1);
        ASSERT_TRUE(store.Commit());
        store.DeleteKey("gone");
        // No Commit follows the deletion or these values, so closing the store has to save them.
        for (const auto& [key, value] : entries) store.Set(key, value);
    }
    EXPECT_EQ(Stored(), entries);
}

TEST_F(PreferencesTest, ACrashLeavesTheLastCommit) {
    const auto crash = [&] {
        Preferences store(folder);
        store.Set("coins", 100);
        store.Commit();
        store.Set("coins", 40);
        // Ends the process without running destructors, so the store can't save the 40 on its way
        // out. EXPECT_EXIT runs this in a child process, and the test itself goes on.
        std::_Exit(0);
    };
    EXPECT_EXIT(crash(), testing::ExitedWithCode(0), "");
    EXPECT_EQ(Stored(), (PreferenceMap{{"coins", 100}}));
}

TEST_F(PreferencesTest, RefusesASecondUser) {
    const Preferences first(folder);
    EXPECT_THROW(Preferences{folder}, std::runtime_error);
}

TEST_F(PreferencesTest, KeepsEveryUnreadableFile) {
    Preferences(folder).Set("coins", 1);
    const std::string file = folder + "/save.db";
    const auto startAnew = [&] {
        Preferences store(folder);
        EXPECT_EQ(store.TakeNotice(), SaveNotice::SetAside);
        EXPECT_TRUE(store.Keys().empty());
        store.Set("coins", 2);
    };
    // Cuts the database short; the same 3000 bytes must turn up below in the first file set aside.
    std::filesystem::resize_file(file, 3000);
    startAnew();
    std::ofstream(file) << "not a database";
    startAnew();

    EXPECT_EQ(std::filesystem::file_size(folder + "/save-unreadable-1.db"), 3000u);
    EXPECT_EQ(std::filesystem::file_size(folder + "/save-unreadable-2.db"), 14u);
    EXPECT_EQ(Stored(), (PreferenceMap{{"coins", 2}}));
}

TEST_F(PreferencesTest, AFullDiskIsReportedOnceAndLosesNothing) {
    // The first round has no save yet, the second opens the first one's.
    for (const int round : {1, 2}) {
        {
            // Held in an optional so that reset() can free the disk while the store is still open
            // and has both values to write.
            std::optional<FullDisk> disk(std::in_place);
            Preferences store(folder);
            EXPECT_EQ(store.HasKey("coins"), round == 2);
            store.Set("coins", round);
            EXPECT_FALSE(store.Commit());
            EXPECT_EQ(store.TakeNotice(), SaveNotice::WriteFailed);
            store.Set("boxes", round);
            EXPECT_FALSE(store.Commit());
            EXPECT_FALSE(store.TakeNotice());
            disk.reset();
            EXPECT_TRUE(store.Commit());
        }
        EXPECT_EQ(Stored(), (PreferenceMap{{"coins", round}, {"boxes", round}}));
    }
}

}  // namespace
}  // namespace Engine
