/*
 * Compares the language files with English and then tries their texts in the fonts and boxes that
 * show them. The terms are read straight from each file, so a gap is seen as it is and not through
 * whatever the running game displays. Each test gathers its problems in a list and checks that it
 * is empty once per language, so one run reports them together. The game is launched first, as the
 * labels to be measured live in its scene.
 */
#include <gmock/gmock.h>

#include <map>
#include <regex>

#include "engine/platform/Content.h"
#include "engine/records/Record.h"
#include "engine/text/Parameters.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Translations.h"
#include "engine/widgets/Label.h"
#include "support/GameTest.h"
#include "ui/settings/LanguageManager.h"
#include "ui/shell/MenuManager.h"

namespace {

using namespace Engine;
using Terms = std::map<std::string, std::string>;

class TranslationTest : public GameTest {
protected:
    TranslationTest() { Launch(); }

    // Parses the file anew on each call and leaves the language of the running game as it is.
    static Terms TermsOf(const Language& language) {
        Terms terms;
        Record::FromJson(Content::Read(fmt::format("lang/{}.json", language.code)), terms,
                         Record::Form::Table);
        return terms;
    }

    // English first.
    static std::vector<const Language*> AllLanguages() {
        // Keeps the order of Translations::Languages(), and the callers take the front as their
        // model, so English has to stay first there. The pointers refer to that list's own
        // entries.
        std::vector<const Language*> languages;
        for (const Language& language : Translations::Languages()) {
            EXPECT_TRUE(Content::Exists(fmt::format("lang/{}.json", language.code))) << language.name;
            languages.push_back(&language);
        }
        return languages;
    }

    // What the code fills in and what the labels read, in order of their kind and then of their text: a
    // translation may put them in another order, but not change them.
    static std::vector<std::string> Markup(const std::string& text) {
        // Matches a pair of braces with no braces inside, and opening or closing color and size
        // tags with their value. Other tags are not compared.
        static const std::regex kMarkup(R"(\{[^{}]*\}|</?(color|size)(=[^>]*)?>)");
        std::vector<std::string> found;
        for (auto match = std::sregex_iterator(text.begin(), text.end(), kMarkup);
             match != std::sregex_iterator(); ++match)
            found.push_back(match->str());
        // Sorting makes the order irrelevant but keeps repeats: "{0} of {1}" equals "{1}: {0}",
        // while a text that uses {0} twice does not.
        std::ranges::sort(found);
        return found;
    }
};

TEST_F(TranslationTest, EveryLanguageHasEveryTermWithItsParametersAndTags) {
    const Terms english = TermsOf(*AllLanguages().front());
    for (const Language* language : AllLanguages()) {
        SCOPED_TRACE(language->name);
        const Terms terms = TermsOf(*language);
        std::vector<std::string> problems;
        for (const auto& [term, text] : english) {
            const auto found = terms.find(term);
            // Only the first problem of a term is reported. The check for emptiness comes last and
            // catches what the markup can't: a plain English text whose translation was left
            // blank.
            if (found == terms.end()) {
                problems.push_back("missing " + term);
            } else if (Markup(found->second) != Markup(text)) {
                problems.push_back(fmt::format("{}: \"{}\" is not like \"{}\"", term, found->second, text));
            } else if (found->second.empty() != text.empty()) {
                problems.push_back(term + " is empty in only one of the two");
            }
        }
        // The other direction: terms left in a translation after English has dropped or renamed
        // them.
        for (const auto& [term, text] : terms) {
            if (!english.contains(term)) problems.push_back("not in English: " + term);
        }
        EXPECT_THAT(problems, testing::IsEmpty());
    }
}

// Each language is set in its own fonts; the names in the language list show in all of them.
TEST_F(TranslationTest, EveryCharacterHasAGlyph) {
    const TextFormat format{.fontSize = 40, .minFontSize = 40};
    for (const Language* language : AllLanguages()) {
        Terms texts = TermsOf(*language);
        for (const LanguageItem item : EnumValues<LanguageItem>()) {
            // The languages' own names join the texts under their enum names, so each language's
            // fonts are tried on the whole list.
            texts[EnumName(item)] = Ui::LanguageManager::OwnName(item);
        }
        std::vector<std::string> problems;
        for (const auto& [term, text] : texts) {
            // Tags are taken out first, so that only characters which are really shown need a
            // glyph.
            const RichText shown = RichText::FromTagged(text, Parameters(), format.fontSize);
            const std::u32string missing = TextLayout::Of(shown, format, *language).missingCharacters;
            // Names only the first missing character of a text; others in it may turn up once that
            // one is there.
            if (!missing.empty())
                problems.push_back(fmt::format("{} (U+{:04X})", term, unsigned(missing[0])));
        }
        EXPECT_THAT(problems, testing::IsEmpty()) << language->name;
    }
}

// Most of these are seen only in the course of play, and the tour shows a few of each.
TEST_F(TranslationTest, EveryStoryAndDescriptionFitsItsBox) {
    // Pairs a label with the beginning of the terms it may show. Soldier descriptions appear in
    // three labels, so each is tried in three boxes and must fit them all.
    const struct {
        const char* label;
        const char* terms;
    } kinds[] = {{"DialogueManager.dialoguePanel/Content/Message", "story/"},
                 {"SoldierManager.describeText", "soldier/describe/"},
                 {"SoldierList.describeText", "soldier/describe/"},
                 {"ElementMachineManager.soldierTab/Describe", "soldier/describe/"},
                 {"SoldierManager.skillDesText", "soldier/skill/describe/"},
                 {"TalentItem.contentText", "talent/describe/"},
                 {"/Main/~ProhibitTip/Text", "prohibitTip/"}};
    // The last label belongs to this tip, so one is opened before the labels are looked up.
    Ui::MenuManager::Instance()->OpenProhibitTip(ProhibitTipType::ChangeUserName);
    for (const Language* language : AllLanguages()) {
        // Has to come before the terms are set, since the label shows a term in the current
        // language.
        Translations::SetLanguage(language->name);
        std::vector<std::string> problems;
        for (const auto& kind : kinds) {
            Label& label = At<Label>(kind.label);
            // The names that these texts may use are filled with a sample value, so that the text
            // is measured with something in place of its parameters.
            for (const char* name : {"0", "probability", "value0", "value1", "time0", "time1"}) {
                label.SetParameter(name, "100%");
            }
            // Each matching term is put into the real label in turn, which then reports its own
            // problems with the text.
            for (const auto& [term, text] : TermsOf(*language)) {
                if (!term.starts_with(kind.terms)) continue;
                label.SetTerm(term);
                for (const std::string& problem : label.Problems())
                    problems.push_back(fmt::format("{} in {}: {}", term, kind.label, problem));
            }
        }
        EXPECT_THAT(problems, testing::IsEmpty()) << language->name;
    }
}

}  // namespace
