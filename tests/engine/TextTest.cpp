/*
 * Checks text from translation to glyphs: terms and parameters, tags, wrapping and shrinking, the
 * scripts of many languages, and labels that keep clear of each other. Most tests make a Label
 * through MakeLabel and read its Text(), Layout() and Problems(), while the line-breaking tests
 * call TextLayout directly with a box of a given width. The current language is shared by the
 * whole engine, so a test that needs one sets it before it lays out text. LinesOf and LinesAt
 * recover lines from the glyphs' heights.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/base/ContentError.h"
#include "engine/base/Parse.h"
#include "engine/platform/Content.h"
#include "engine/render/DrawList.h"
#include "engine/render/View.h"
#include "engine/text/Characters.h"
#include "engine/text/Font.h"
#include "engine/text/Parameters.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"
#include "engine/widgets/KeptApart.h"
#include "engine/widgets/Label.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class TextTest : public EngineTest {
protected:
    TextTest() {
        // The real list of languages is copied while content still comes from the usual folder;
        // after the switch below, only the temporary one is read.
        folder.Write("data/Languages.json", Content::Read("data/Languages.json"));
        folder.Write("lang/en.json", R"({"take": "Take", "gift": "{0} gives <color=#FF0000>{1}</color>",
                                         "wave": "Wave {value}", "found": "Found {value}/{total}",
                                         "day": "Day {value}: take"})");
        // German has "wave" alone, so the other terms test the way back to English.
        folder.Write("lang/de.json", R"({"wave": "Welle {value}"})");
        folder.Write("lang/ar.json", R"({"wave": "الموجة {value}", "found": "وُجد {value}/{total}",
                                         "day": "اليوم {value}: خذ"})");
        options.contentFolder = folder.Path();
        Relaunch();
    }

    // The size goes into the XML as it is: "0" sets no bounds to wrap or shrink to, and "300 0"
    // limits only the width.
    Label& MakeLabel(const std::string& size, const std::string& fields) {
        return Make(fmt::format(R"(<Node><Canvas/><Node name="Text" size="{}"><Label {}/></Node></Node>)",
                                size, fields))
            .At<Label>("Text");
    }
};

TEST_F(TextTest, FollowsTheLanguageAndFallsBackToEnglish) {
    Label& label = MakeLabel("0", R"(term="wave")");
    label.SetParameter("value", 3);
    EXPECT_EQ(label.Text(), "Wave 3");
    int changes = 0;
    Translations::LanguageChanged().Add(label, [&] { ++changes; });

    Translations::SetLanguage("German");
    // Setting the current language again must not raise the event, so the count stays at 1.
    Translations::SetLanguage("German");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(label.Text(), "Welle 3");
    EXPECT_EQ(Translations::Format("wave", 7), "Welle 7");

    label.SetTerm("take");
    // The term exists in English but not in German, so the English text is shown.
    EXPECT_EQ(label.Text(), "Take");
    EXPECT_EQ(Translations::Get("take"), "Take");
    // The label and Get both asked for the missing term, yet it is logged once.
    EXPECT_THAT(Split(TakeProblems(), '\n'), testing::SizeIs(1));
    EXPECT_THAT(label.Problems(), ElementsAre(HasSubstr("missing term")));
}

TEST_F(TextTest, AnUnknownTermIsReported) {
    // An unknown term in a template is an error, whereas Get returns the term itself and only logs
    // it.
    EXPECT_THROW(MakeLabel("0", R"(term="tkae")"), ContentError);
    EXPECT_EQ(Translations::Get("tkae"), "tkae");
    EXPECT_THAT(TakeProblems(), HasSubstr("tkae"));
}

TEST_F(TextTest, TagsNestAndWhatAPlayerTypedStaysText) {
    Label& label = MakeLabel("0", "");
    // A size in percent is taken from the label's 40 points and not from the enclosing tag, so c
    // is 20 rather than 40. The last two tags aren't of a known form and stay as text.
    label.SetText("a<size=80><color=#FF0000>b<size=50%>c</size></color>d</size><color=red><3");
    EXPECT_EQ(label.Text(), "abcd<color=red><3");
    const auto& glyphs = label.Layout().glyphs;
    EXPECT_THAT((std::array{glyphs[0].fontSize, glyphs[1].fontSize, glyphs[2].fontSize, glyphs[3].fontSize}),
                ElementsAre(40, 80, 20, 80));
    EXPECT_EQ(glyphs[2].color, Color::Hex(0xFF0000));
    // The colour tag closed before d, while the size tag around it is still open.
    EXPECT_FALSE(glyphs[3].color);

    label.SetTerm("gift");
    // A parameter's value is put in as plain characters: its own "{1}" isn't filled in and its
    // size tag isn't obeyed, so a typed name can't restyle a message.
    label.SetParameter("0", "{1}<size=99>");
    label.SetParameter("1", 5);
    EXPECT_EQ(label.Text(), "{1}<size=99> gives 5");
    label.SetPlainText("{1}<size=99>");
    EXPECT_EQ(label.Text(), "{1}<size=99>");
    // The first two bytes begin a character of three that never ends. Each of them becomes one
    // replacement character, the z after them survives, and the stray last byte becomes another.
    EXPECT_EQ(DecodeUtf8("é\xE4\xB8z\xFF"), U"é\uFFFD\uFFFDz\uFFFD");
}

TEST_F(TextTest, WrapsAndShrinksToFit) {
    // The layout shrinks only when the text doesn't fit at 40 points. At 300 100 two full-size
    // lines fit; at 330 80 they don't, and one smaller line does. In the last two boxes a problem
    // is reported as well, since the text gets too small to read or still doesn't fit.
    const struct {
        const char* size;
        int lines;
        bool isShrunk;
        const char* problem;
    } cases[] = {{"0", 1, false, ""},
                 {"300 0", 2, false, ""},
                 {"300 100", 2, false, ""},
                 {"330 80", 1, true, ""},
                 {"210 70", 2, true, ""},
                 {"222 30", 1, true, "legibility"},
                 {"100 30", 3, true, "overflows"}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.size);
        const Label& label = MakeLabel(expected.size, R"(text="Collect your reward")");
        EXPECT_EQ(label.Layout().lineCount, expected.lines);
        EXPECT_EQ(label.Layout().fontSize < 40, expected.isShrunk);
        // Tests the first character, which is zero for the empty string that stands for no
        // problem.
        if (*expected.problem) {
            EXPECT_THAT(label.Problems(), testing::Contains(HasSubstr(expected.problem)));
        } else {
            EXPECT_THAT(label.Problems(), IsEmpty());
        }
    }
}

TEST_F(TextTest, FitsItsPreferredSizeAndEndsAtTheCaret) {
    Label& label = MakeLabel("10", R"(text="Collect your reward" align="Left")");
    // The preferred size for a width of 300 must hold the two lines exactly; a little too small,
    // and the font would shrink below 40.
    label.GetNode().SetSize(label.PreferredSize(300));
    EXPECT_EQ(label.Layout().fontSize, 40);
    EXPECT_EQ(label.Layout().lineCount, 2);

    const Vec2 end = label.EndOfText();
    // The text is centred in height, so the end of its second line lies below the middle.
    EXPECT_LT(end.y, 0);
    label.SetText("Collect your reward ");
    // A trailing space shows nothing but must still move the caret.
    EXPECT_GT(label.EndOfText().x, end.x);
}

TEST_F(TextTest, EveryScriptShowsInEveryLanguage) {
    Label& label = MakeLabel("0", "");
    label.SetPlainText(
        "简体中文 繁體中文 日本語かな 한국인 Français Tiếng Việt اللغة العربية می\u200Cشود ۱۲ پچژگ");
    // The fallback fonts must cover each script under each language, since a player may type any
    // of them. The sample includes a zero-width non-joiner, which mustn't count as a missing
    // glyph.
    for (const Language& language : Translations::Languages()) {
        Translations::SetLanguage(language.name);
        EXPECT_THAT(label.Problems(), IsEmpty()) << language.name;
    }
    label.SetPlainText("\U0001F600");
    // The check on the test itself: a character that no font has is reported, so the empty lists
    // above mean something.
    EXPECT_THAT(label.Problems(), ElementsAre("missing glyph U+1F600"));
}

// A Han character has other forms in each of these languages, and so another glyph.
TEST_F(TextTest, HanTakesTheFormsOfTheLanguage) {
    Label& label = MakeLabel("0", "");
    // The main font lacks the second, so that Japanese takes one face for both.
    label.SetPlainText("骨鬱");
    std::set<unsigned> forms;
    for (const char* language : {"Chinese", "Chinese (Taiwan)", "Korean", "Japanese"}) {
        Translations::SetLanguage(language);
        // Only the first character is compared; the second is there to influence which face is
        // chosen.
        const TextLayout::Glyph& glyph = label.Layout().glyphs.front();
        forms.insert(glyph.index);
        EXPECT_THAT(label.Problems(), IsEmpty()) << language;
    }
    // One glyph index for each language: two that shared a form would leave fewer than four.
    EXPECT_EQ(forms.size(), 4u);
}

// Each line, from the glyphs' heights: the first character and the width.
std::vector<std::pair<size_t, float>> LinesOf(const TextLayout& layout) {
    std::vector<std::pair<size_t, float>> lines;
    float left = 0;
    for (size_t i = 0; i < layout.glyphs.size(); ++i) {
        const TextLayout::Glyph& glyph = layout.glyphs[i];
        // Glyphs of a line share one height, so a change of height from one glyph to the next
        // begins a new line.
        if (i == 0 || glyph.origin.y != layout.glyphs[i - 1].origin.y) {
            lines.emplace_back(glyph.character, 0);
            left = glyph.origin.x;
        }
        // Overwritten with each glyph, so the last one sets the width: its origin plus its
        // advance, less the line's left end. Advance is per unit of font size, hence the product.
        lines.back().second = glyph.origin.x + glyph.fontSize * glyph.font->Advance(glyph.index) - left;
    }
    return lines;
}

TEST_F(TextTest, JapaneseKeepsKatakanaWordsWholeAndLinesEven) {
    Translations::SetLanguage("Japanese");
    const std::string utf8 = "新しいマシンのダメージが一・五倍になった";
    // Has no tags, so a glyph's character index is also an index into this string.
    const std::u32string text = DecodeUtf8(utf8);
    // Twenty characters at 40 points come to about 800, so even the widest box needs a second
    // line.
    for (const float width : {300, 420, 520}) {
        for (const TextAlign align : {TextAlign::Left, TextAlign::Centre}) {
            SCOPED_TRACE(fmt::format("{} {}", width, static_cast<int>(align)));
            // The smallest size equals the normal one, so the text can't shrink and has to wrap.
            const TextFormat format{
                .box = {{0, 0}, {width, 400}}, .fontSize = 40, .minFontSize = 40, .align = align};
            const RichText shown = RichText::FromTagged(utf8, Parameters(), 40);
            const auto lines = LinesOf(TextLayout::Of(shown, format, Translations::CurrentLanguage()));
            ASSERT_GT(lines.size(), 1u);
            for (const auto& [first, lineWidth] : lines) {
                // Katakana on both sides of a break means that a word was cut. The first line has
                // no character before it and is left out.
                EXPECT_FALSE(first > 0 && Characters::IsKatakana(text[first - 1]) &&
                             Characters::IsKatakana(text[first]))
                    << "a line begins inside a word";
            }
            // Its lines end between phrases, so they can come out even only to a phrase or so.
            EXPECT_GE(lines.back().second, lines.front().second - 4 * 40) << "the last line is short";
        }
    }
}

// Each line of a text set at 40 points, or smaller down to `minFontSize`, in a box of that width, as the
// characters it shows.
std::vector<std::u32string> LinesAt(const std::string& utf8, float width, float minFontSize = 40) {
    const TextFormat format{.box = {{0, 0}, {width, 1000}}, .fontSize = 40, .minFontSize = minFontSize};
    const RichText shown = RichText::FromTagged(utf8, Parameters(), 40);
    const TextLayout layout = TextLayout::Of(shown, format, Translations::CurrentLanguage());
    std::vector<std::u32string> lines;
    for (size_t i = 0; i < layout.glyphs.size(); ++i) {
        if (i == 0 || layout.glyphs[i].origin.y != layout.glyphs[i - 1].origin.y) lines.emplace_back();
        // Takes the characters from the text without its tags, which is what the glyphs' indices
        // refer to.
        lines.back() += shown.characters[layout.glyphs[i].character];
    }
    return lines;
}

TEST_F(TextTest, ChineseAndJapaneseBreakBetweenWordsUnlessAWordIsLongerThanTheLine) {
    // The listed words are those that must stay whole. They needn't cover the text, and some
    // include a particle that belongs on the same line.
    const struct {
        const char* language;
        const char* text;
        std::vector<const char*> words;
    } texts[] = {
        {"Japanese",
         "どのダイヤパックも最初にもらうと2倍！",
         {"ダイヤパックも", "最初に", "もらうと", "2倍"}},
        {"Japanese",
         "まず、好きな操作方法を選んで。準備ができたらこの画面を閉じてね。",
         {"準備", "操作", "画面"}},
        {"Japanese", "横にドラッグで移動、タップで回転、下にフリックで落下。", {"移動", "回転", "落下"}},
        {"Japanese", "城が<color=#D9480F>5</color>秒ごとに兵士を送る", {"ごとに", "兵士"}},
        {"Chinese",
         "首先，选择你喜欢的操作方式。准备好了就关闭这个窗口。",
         {"选择", "喜欢", "操作", "方式", "准备"}},
        {"Chinese (Taiwan)", "每種鑽石禮包首次收下，數量翻倍！", {"鑽石", "禮包", "首次", "數量"}},
    };
    for (const auto& expected : texts) {
        Translations::SetLanguage(expected.language);
        // From four characters of 40 points to eleven, so that the breaks fall in many different
        // places.
        for (float width = 160; width <= 440; width += 20) {
            SCOPED_TRACE(fmt::format("{} at {}", expected.text, width));
            const std::vector<std::u32string> lines = LinesAt(expected.text, width);
            ASSERT_GT(lines.size(), 1u);
            for (size_t i = 1; i < lines.size(); ++i) {
                // Two neighbouring lines are joined again so that a word cut between them can be
                // found.
                const std::u32string across = lines[i - 1] + lines[i];
                for (const char* utf8 : expected.words) {
                    const std::u32string word = DecodeUtf8(utf8);
                    // A word wider than the line has to be cut. The seven characters of ダイヤパックも
                    // need 280, so that word is only checked from there on.
                    if (static_cast<float>(word.size()) * 40 > width) continue;
                    // The word is cut if it starts before the end of the first line and ends after
                    // it. With lines of 3 and 2 characters, a word of two found at 2 reaches 4,
                    // which is past 3, and fails.
                    const size_t at = across.find(word);
                    EXPECT_FALSE(at != std::u32string::npos && at < lines[i - 1].size() &&
                                 at + word.size() > lines[i - 1].size())
                        << "a line ends inside " << utf8;
                }
            }
        }
    }
    // Lines are evened out between words too, as on a talent's card.
    Translations::SetLanguage("Japanese");
    // Both この with ブロックの and ブロックの with 兵士 make seven characters, or 280, just over the 274 of the
    // box, so each part gets its own line.
    EXPECT_THAT(LinesAt("このブロックの兵士<color=#D9480F>+1</color>", 274),
                ElementsAre(U"この", U"ブロックの", U"兵士+1"));
    // Narrower than a word, the text shrinks, and only at its smallest is the word cut rather than let out of
    // its box.
    Translations::SetLanguage("Chinese");
    // Two characters fit into 60 at 30 points, which the minimum of 22 allows, so the words stay
    // whole. In the next check the minimum is 40, where two would need 80, and each character
    // stands alone.
    EXPECT_THAT(LinesAt("钻石礼包", 60, 22), ElementsAre(U"钻石", U"礼包"));
    EXPECT_THAT(LinesAt("钻石礼包", 60), ElementsAre(U"钻", U"石", U"礼", U"包"));
}

TEST_F(TextTest, ArabicRunsFromTheRightButBareNumbersKeepTheirOrder) {
    Translations::SetLanguage("Arabic");
    Label& label = MakeLabel("0", "");
    // Compares glyph indices in the glyph's own font, as a glyph doesn't carry its character here.
    const auto shows = [&](const TextLayout::Glyph& glyph, char32_t c) {
        return glyph.index == glyph.font->GlyphOf(c);
    };
    label.SetText("x17 جواهر");
    // Glyphs are listed from left to right as seen. The text is read from the right, so "x17"
    // stands at that side and its 7 comes last.
    EXPECT_TRUE(shows(label.Layout().glyphs.back(), '7'));
    // Reading ends at the left, so the caret lies left of the middle.
    EXPECT_LT(label.EndOfText().x, 0);
    label.SetText("+5%");
    // With no Arabic letter in it, the text runs from the left and keeps its sign in front.
    EXPECT_TRUE(shows(label.Layout().glyphs.front(), '+'));

    // A value keeps its own order, with what its word joins to it, where the translation puts it; the colon
    // after it is read after it, from the right.
    const struct {
        const char* term;
        const char* value;
        const char* seen;
    } values[] = {{"wave", "2-3", "2-3"},
                  {"wave", "+5%", "+5%"},
                  {"wave", "Juniper 7", "Juniper7"},
                  {"found", "1", "1/20"},
                  {"day", "2", ":2"}};
    // Set once before the loop: the parameter outlasts each SetTerm, and only "found" uses it.
    label.SetParameter("total", 20);
    for (const auto& expected : values) {
        label.SetTerm(expected.term);
        label.SetParameter("value", expected.value);
        std::string seen;
        for (const TextLayout::Glyph& glyph : label.Layout().glyphs) {
            const char32_t c = DecodeUtf8(label.Text())[glyph.character];
            // Keeps the ASCII characters in the order seen and drops Arabic letters and spaces,
            // which is why "Juniper 7" is expected without its space.
            if (c < 0x80 && c != ' ') seen += static_cast<char>(c);
        }
        EXPECT_EQ(seen, expected.seen) << expected.term << " " << expected.value;
    }
    EXPECT_THAT(label.Problems(), IsEmpty());
}

TEST_F(TextTest, LabelsOfManySizesShareABatch) {
    // Makes 49 labels with outlines from 3 to 15, all on the stage together. A single batch means
    // that neither size nor outline needs its own texture or state.
    for (int size = 24; size <= 120; size += 2)
        MakeLabel("0", fmt::format(R"(text="Wave 1234567890" fontSize="{}" outline="{}")", size, size / 8));
    DrawList list;
    list.Build();
    EXPECT_EQ(list.Batches().size(), 1);
}

TEST_F(TextTest, LabelsKeptApartStepUpOverThoseBeforeThemAndWaitWhereTheyCannot) {
    // First, Second and Third overlap, in that order of precedence, while Aside stands 300 to the
    // right with nothing in its way.
    Node& root = Make(R"(<Node><Canvas/>
        <Node name="First" size="0"><Label text="303" fontSize="40"/><KeptApart/></Node>
        <Node name="Second" pos="12 0" size="0"><Label text="16" fontSize="40"/><KeptApart/></Node>
        <Node name="Third" size="0"><Label text="30" fontSize="40"/><KeptApart/></Node>
        <Node name="Aside" pos="300 0" size="0"><Label text="7" fontSize="40"/><KeptApart/></Node>
    </Node>)");
    const auto seen = [&](const char* name) {
        const Node& node = root.At(name);
        // Measures the ink where it is drawn, including any shift given to the view, which the
        // node's own Position doesn't show.
        return (View::StateOf(node).toScreen * node.Transform()).Bounds(node.Require<Label>().InkRect());
    };
    const auto isShown = [&](const char* name) { return !View::StateOf(root.At(name)).isHidden; };
    // Taken before any frame has run, so these are the places the labels have before they are
    // moved apart.
    const Rect first = seen("First");
    const Rect aside = seen("Aside");
    const Rect second = seen("Second");
    Frames();
    EXPECT_EQ(seen("First"), first);
    EXPECT_EQ(seen("Aside"), aside) << "nothing covers it";
    EXPECT_GT(seen("Second").min.y, first.max.y);
    // The step is no larger than needed: the gap above First stays under half its height.
    EXPECT_LT(seen("Second").min.y, first.max.y + first.Size().y / 2);
    EXPECT_EQ(root.At("Second").Position(), Vec2(12, 0)) << "only the picture moves";
    EXPECT_FALSE(isShown("Third")) << "two steps up is too far from its place";

    // When the first goes, the others come down into its place.
    root.At("First").SetActive(false);
    Frames();
    // Equal to the place measured at the start, so the shift is dropped entirely once nothing is
    // in the way.
    EXPECT_EQ(seen("Second"), second);
    EXPECT_TRUE(isShown("Third"));
    EXPECT_GT(seen("Third").min.y, seen("Second").max.y);

    // One of a higher priority goes first, whenever it comes.
    Node& news = root.AddChild("News");
    news.Add<Label>().SetText("Melt");
    news.Add<KeptApart>().priority = 1;
    Frames();
    // The node stands at the origin, so its ink on the screen should match its own ink rectangle,
    // which means it wasn't moved.
    EXPECT_NEAR(seen("News").min.y, news.Require<Label>().InkRect().min.y, 0.01);
    EXPECT_GT(seen("Second").min.y, seen("News").max.y);
    // With News in place and Second above it, Third would again need two steps and is hidden.
    EXPECT_FALSE(isShown("Third"));
}

}  // namespace
}  // namespace Engine
