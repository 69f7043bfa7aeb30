#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "engine/text/Language.h"

namespace Engine {

// The wording of the game, by terms like "text/Take". A launch starts in English. A term that the language
// lacks is answered in English, with one warning; one that English lacks too is answered as it stands, with
// one error.
namespace Translations {

std::string Get(std::string_view term);
// Fills in "{0}", "{1}" and so on. "{value}" is the first value too.
std::string FormatValues(std::string_view term, const std::vector<std::string>& values);
template <class... Args>
std::string Format(std::string_view term, const Args&... args) {
    return FormatValues(term, {fmt::format("{}", args)...});
}
// Whether the term exists at all, and whether the language in use has it.
bool Has(std::string_view term);
bool IsTranslated(std::string_view term);

// English is the first.
const std::vector<Language>& Languages();
const Language& CurrentLanguage();
// By `Language::name`. Throws a ContentError for a name that isn't in the table.
void SetLanguage(std::string_view name);
// Labels that show a term follow by themselves; this is for texts that code has put together.
Event<>& LanguageChanged();

}  // namespace Translations

// A field that names a term, so that a misspelt one is found when the content loads.
struct Term {
    std::string name;
};

void ParseValue(std::string_view text, Term& value);

}  // namespace Engine
