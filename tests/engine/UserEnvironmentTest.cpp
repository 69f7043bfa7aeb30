/*
 * Sets environment variables, asks for the language and the data folder they lead to, and puts the
 * old values back after each test.
 */
#include "engine/platform/UserEnvironment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>

namespace {

using namespace Engine;

class UserEnvironmentTest : public testing::Test {
protected:
    ~UserEnvironmentTest() override {
        // No value means the variable didn't exist, which isn't the same as an empty one, so it is
        // removed again.
        for (const auto& [name, value] : before)
            value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    }

    void Set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        // Emplace keeps the first entry of a name, so setting a variable repeatedly still restores
        // what was there before the test.
        before.emplace(name, old ? std::optional<std::string>(old) : std::nullopt);
        setenv(name, value, 1);
    }

private:
    std::map<std::string, std::optional<std::string>> before;
};

// LANGUAGE goes before LC_ALL, and that before LANG. In "nl:fr:en" the first entry is passed over
// and French is taken. "kok_IN" begins like the code of Korean but must give English.
TEST_F(UserEnvironmentTest, NamesTheLanguageOfTheLocale) {
    const struct {
        const char *language, *all, *lang, *expected;
    } cases[] = {
        {"", "", "de_AT.UTF-8", "German"},       {"", "", "zh_CN.UTF-8", "ChineseSimplified"},
        {"", "", "zh_HK", "ChineseTraditional"}, {"", "", "kok_IN", "English"},
        {"", "", "C.UTF-8", "English"},          {"", "fa_IR", "de_DE", "Persian"},
        {"nl:fr:en", "", "de_DE", "French"},     {"en_GB:fr", "", "de_DE", "English"},
    };
    // Emptied so that a value from the machine running the test can't decide the result.
    Set("LC_MESSAGES", "");
    for (const auto& [language, all, lang, expected] : cases) {
        Set("LANGUAGE", language);
        Set("LC_ALL", all);
        Set("LANG", lang);
        EXPECT_EQ(UserEnvironment::Language(), expected) << language << " " << all << " " << lang;
    }
}

TEST_F(UserEnvironmentTest, KeepsDataUnderTheHomeUnlessAnAbsoluteFolderIsSet) {
    Set("HOME", "/home/ann");
    Set("XDG_DATA_HOME", "/data");
    EXPECT_EQ(UserEnvironment::DataFolder("game"), "/data/game");
    Set("XDG_DATA_HOME", "relative");
    EXPECT_EQ(UserEnvironment::DataFolder("game"), "/home/ann/.local/share/game");
}

}  // namespace
