/*
 * Drives a text field with simulated taps, key presses and typed text, and checks its label, hint
 * and focus. Text reaches the field only after a tap has given it the focus.
 */
#include "engine/widgets/Canvas.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "support/TouchTest.h"

using namespace Engine;

namespace {

class InputFieldTest : public TouchTest {
protected:
    void Type(const char* text) { Send({.kind = Kind::Text, .text = text}); }
    void Press(KeyCode key) { Send({.kind = Kind::KeyDown, .key = key}); }

    Node& canvas = Ui(
        R"(<Node size="600 100"><InputField label="Text" caret="Caret" placeholder="Hint" characterLimit="11"/>
        <Node name="Text" margin="10"><Label/></Node><Node name="Caret"/><Node name="Hint"/></Node>)");
    // Found inside the canvas, so it must stay declared after it: members are initialised in that
    // order.
    InputField& field = canvas.At<InputField>("#0");
};

TEST_F(InputFieldTest, EditsPlainTextByWholeCharacters) {
    std::string submitted;
    field.onSubmit.Add(field, [&](const std::string& text) { submitted = text; });
    Tap({});
    // Backspace in an empty field must do no harm.
    Press(KeyCode::Backspace);
    Type("<size=9>é");
    Type("勇者王");
    // The tag counts as 8 plain characters and é as the ninth, so the limit of 11 lets in two of
    // the next three. Bytes would run out sooner.
    EXPECT_EQ(canvas.At<Label>("~Text").Text(), "<size=9>é勇者");
    Press(KeyCode::Backspace);
    Press(KeyCode::Enter);
    EXPECT_EQ(submitted, "<size=9>é勇");
    EXPECT_FALSE(canvas.At("~Hint").IsActive());
}

TEST_F(InputFieldTest, LosesTheFocusToAPressElsewhereAndWhenHidden) {
    Tap({});
    EXPECT_TRUE(Input::WantsText());
    // The field is 100 high around the centre, so a press at 300 misses it.
    Tap({0, 300});
    Type("a");
    EXPECT_EQ(field.Text(), "");
    EXPECT_TRUE(canvas.At("~Hint").IsActive());

    Tap({});
    canvas.Require<Canvas>().SetEnabled(false);
    Frames();
    EXPECT_FALSE(Input::WantsText());
}

}  // namespace
