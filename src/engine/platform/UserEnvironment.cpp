/*
 * Works out the data folder and the language from environment variables, and from the user
 * database when HOME is empty. Both functions look anew on each call and keep nothing.
 */
#include "engine/platform/UserEnvironment.h"

#include <fmt/core.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

#include "engine/base/Parse.h"

namespace Engine::UserEnvironment {
namespace {

// The first row that a locale's name begins with holds.
constexpr std::pair<std::string_view, const char*> kLanguages[] = {
    {"zh_TW", "ChineseTraditional"},
    {"zh_HK", "ChineseTraditional"},
    {"zh_MO", "ChineseTraditional"},
    {"zh", "ChineseSimplified"},
    {"ar", "Arabic"},
    {"de", "German"},
    {"en", "English"},
    {"es", "Spanish"},
    {"fa", "Persian"},
    {"fr", "French"},
    {"id", "Indonesian"},
    {"it", "Italian"},
    {"ja", "Japanese"},
    {"ko", "Korean"},
    {"ms", "Malay"},
    {"pt", "Portuguese"},
    {"sv", "Swedish"},
    {"vi", "Vietnamese"},
};

// An unset variable reads as empty, so callers treat the two alike. The view points into the
// environment itself and holds only until that variable changes.
std::string_view Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string_view MessageLocale() {
    // The POSIX order: LC_ALL overrides LC_MESSAGES, which overrides LANG.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (!Variable(name).empty()) return Variable(name);
    }
    return "C";
}

// "kok_IN" is not Korean.
bool IsOf(std::string_view locale, std::string_view code) {
    // "de_DE.UTF-8" is of "de", as its first separator stands at index 2, right behind the code.
    return locale.starts_with(code) &&
           (locale == code || locale.find_first_of("_.@", code.size()) == code.size());
}

}  // namespace

std::string DataFolder(std::string_view program) {
    // By the XDG rules a relative path counts as not set.
    const std::string_view data = Variable("XDG_DATA_HOME");
    if (data.starts_with('/')) return fmt::format("{}/{}", data, program);
    std::string_view home = Variable("HOME");
    // getpwuid gives null for a user without an entry; the home then stays empty and the next line
    // throws.
    if (const passwd* user = home.empty() ? getpwuid(getuid()) : nullptr) home = user->pw_dir;
    if (home.empty()) throw std::runtime_error("there is no home folder to keep the save in");
    return fmt::format("{}/.local/share/{}", home, program);
}

std::string Language() {
    // LANGUAGE lists the user's preferences, and goes before the locale.
    std::vector<std::string_view> locales = Split(Variable("LANGUAGE"), ':');
    // Last in the list, so it counts only if no entry of LANGUAGE has a row: "nl:de" gives German
    // whatever LANG says.
    locales.push_back(MessageLocale());
    for (const std::string_view locale : locales) {
        for (const auto& [code, name] : kLanguages) {
            if (IsOf(locale, code)) return name;
        }
    }
    return "English";
}

}  // namespace Engine::UserEnvironment
