/*
 * Answers terms from the current language's table, then from the English one, and at last with the
 * term itself. One Wording service holds all the state: the queries read it, and SetLanguage
 * replaces its terms before it raises the event that LanguageChanged hands out.
 */
#include "engine/text/Translations.h"

#include <set>

#include "engine/base/ContentError.h"
#include "engine/platform/Content.h"
#include "engine/platform/Log.h"
#include "engine/records/Table.h"
#include "engine/text/Parameters.h"

namespace Engine {
namespace {

using Terms = std::map<std::string, std::string, std::less<>>;

// A language without a file gets an empty table, so its terms all fall back to English.
Terms ReadTerms(const Language& language) {
    const std::string file = fmt::format("lang/{}.json", language.code);
    Terms terms;
    if (Content::Exists(file)) {
        Detail::ReadJsonFile(
            file, [&](std::string_view json) { Record::FromJson(json, terms, Record::Form::Table); });
    }
    return terms;
}

// The order of the members matters: english is read through language, and current is a copy of
// english.
struct Wording {
    const Language* language = &Translations::Languages().at(0);
    const Terms english = ReadTerms(*language);
    Terms current = english;
    std::set<std::string> reported;
    Event<> changed;
};

}  // namespace

std::string Translations::Get(std::string_view term) {
    Wording& wording = Service<Wording>();
    if (const auto found = wording.current.find(term); found != wording.current.end()) return found->second;

    // The insertion succeeds only the first time, which limits the log to one message a term until
    // the language changes.
    const bool isNews = wording.reported.emplace(term).second;
    if (const auto found = wording.english.find(term); found != wording.english.end()) {
        if (isNews) Log::Warning("no term \"{}\" in {}", term, wording.language->name);
        return found->second;
    }
    if (isNews) Log::Error("no term \"{}\"", term);
    return std::string(term);
}

std::string Translations::FormatValues(std::string_view term, const std::vector<std::string>& values) {
    Parameters parameters;
    // The values "7" and "9" are set as "0" and "1", and "7" once more as "value".
    for (size_t i = 0; i < values.size(); ++i) parameters.Set(std::to_string(i), values[i]);
    if (!values.empty()) parameters.Set("value", values.front());
    return parameters.Fill(Get(term), CurrentLanguage().isRightToLeft);
}

bool Translations::Has(std::string_view term) { return Service<Wording>().english.contains(term); }

bool Translations::IsTranslated(std::string_view term) { return Service<Wording>().current.contains(term); }

const std::vector<Language>& Translations::Languages() {
    return LoadTable<std::vector<Language>>("Languages");
}

const Language& Translations::CurrentLanguage() { return *Service<Wording>().language; }

void Translations::SetLanguage(std::string_view name) {
    const auto language = std::ranges::find(Languages(), name, &Language::name);
    if (language == Languages().end()) throw ContentError(fmt::format("no language \"{}\"", name));
    Wording& wording = Service<Wording>();
    // Compares addresses, so Languages has to return the same table at each call.
    if (wording.language == &*language) return;
    // Read before the language is switched: if this throws, the old language and its terms still
    // belong together.
    wording.current = ReadTerms(*language);
    wording.language = &*language;
    wording.reported.clear();
    // Comes last, so that handlers which ask for a term get the new wording.
    wording.changed();
}

Event<>& Translations::LanguageChanged() { return Service<Wording>().changed; }

void ParseValue(std::string_view text, Term& value) {
    // An empty text is let through and names no term. Others are checked against English, whatever
    // language is in use.
    if (!text.empty() && !Translations::Has(text)) throw ContentError(fmt::format("no term \"{}\"", text));
    value.name = text;
}

}  // namespace Engine
