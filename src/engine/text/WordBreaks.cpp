#include "engine/text/WordBreaks.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <memory>
#include <stdexcept>
#include <unordered_map>

#include "engine/base/Service.h"
#include "engine/text/Language.h"

namespace Engine {
namespace {

// Making a segmenter loads its rules and dictionaries, so each language's is kept for the launch.
class Segmenters {
public:
    std::vector<bool> WordEnds(std::u32string_view text, const Language& language) {
        units.remove();
        // The character that each unit of the text belongs to.
        std::vector<size_t> characterOf;
        for (size_t i = 0; i < text.size(); ++i) {
            units.append(static_cast<UChar32>(text[i]));
            characterOf.resize(units.length(), i);
        }
        icu::BreakIterator& segmenter = Of(language);
        // It keeps a reference to the text.
        segmenter.setText(units);
        std::vector<bool> ends(text.size());
        for (int32_t end = segmenter.following(0); end != icu::BreakIterator::DONE; end = segmenter.next())
            ends[characterOf[end - 1]] = true;
        return ends;
    }

private:
    icu::BreakIterator& Of(const Language& language) {
        std::unique_ptr<icu::BreakIterator>& segmenter = known[language.code];
        if (!segmenter) segmenter = Make(language);
        return *segmenter;
    }

    static std::unique_ptr<icu::BreakIterator> Make(const Language& language) {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale locale = icu::Locale::forLanguageTag(language.code, status);
        std::unique_ptr<icu::BreakIterator> segmenter;
        if (language.script == Script::Japanese) {
            // A line may end only where a phrase does: after a word with its particles.
            locale.setUnicodeKeywordValue("lw", "phrase", status);
            segmenter.reset(icu::BreakIterator::createLineInstance(locale, status));
        } else {
            segmenter.reset(icu::BreakIterator::createWordInstance(locale, status));
        }
        if (U_FAILURE(status)) throw std::runtime_error("can't find the words of " + language.name);
        return segmenter;
    }

    // Before the segmenters, which refer to it until they are gone.
    icu::UnicodeString units;
    std::unordered_map<std::string, std::unique_ptr<icu::BreakIterator>> known;
};

}  // namespace

std::vector<bool> WordEnds(std::u32string_view text, const Language& language) {
    const bool isWrittenWithoutSpaces = language.script == Script::Japanese ||
                                        language.script == Script::SimplifiedChinese ||
                                        language.script == Script::TraditionalChinese;
    if (!isWrittenWithoutSpaces) return {};
    return Service<Segmenters>().WordEnds(text, language);
}

}  // namespace Engine
