/*
 * Edits one string at its end from the frame's input events. A single shared slot holds the
 * focused field, so at most one field has the focus. SetText, Focus and Unfocus pass through Show,
 * which refreshes the label, the placeholder and the caret, and restarts the blinking.
 */
#include "engine/widgets/InputField.h"

#include "engine/base/Service.h"
#include "engine/platform/Input.h"
#include "engine/platform/Time.h"
#include "engine/render/View.h"
#include "engine/scene/Binder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/PointerDispatcher.h"

namespace Engine {
namespace {

constexpr double kBlinkSeconds = 1;

struct TextFocus {
    Ref<InputField> field;
};

// In UTF-8 the bytes after a character's first one have the form 10xxxxxx. The two bytes C3 A9
// therefore count as one character.
bool StartsCharacter(char byte) { return (byte & 0xC0) != 0x80; }

int CharacterCount(std::string_view text) {
    return static_cast<int>(std::ranges::count_if(text, StartsCharacter));
}

// Cuts only before a first byte, so no character is split. For "abc" and 2 the count runs 1, 0, -1
// and the cut falls before "c".
std::string_view FirstCharacters(std::string_view text, int count) {
    for (size_t i = 0; i < text.size(); ++i) {
        if (StartsCharacter(text[i]) && --count < 0) return text.substr(0, i);
    }
    return text;
}

}  // namespace

void InputField::Bind(Binder& bind) {
    PointerHandler::Bind(bind);
    bind.Field("label", label);
    bind.Field("caret", caret);
    bind.Optional("placeholder", placeholder);
    bind.Field("characterLimit", characterLimit);
}

void InputField::SetText(std::string_view newText) {
    if (characterLimit > 0) newText = FirstCharacters(newText, characterLimit);
    // Compared after the cut, so that typing at the limit notifies nobody.
    if (text == newText) return;
    text = std::string(newText);
    Show();
    onValueChanged(text);
}

bool InputField::IsFocused() const { return Service<TextFocus>().field == this; }

void InputField::Focus() {
    if (!IsActive()) return;
    // The slot changes first, because Show asks IsFocused; the previous field would otherwise keep
    // its caret.
    if (InputField* previous = std::exchange(Service<TextFocus>().field, this)) previous->Show();
    Input::SetWantsText(true);
    Show();
}

void InputField::Unfocus() {
    if (!IsFocused()) return;
    Service<TextFocus>().field = nullptr;
    Input::SetWantsText(false);
    Show();
}

void InputField::OnUpdate() {
    using Kind = InputEvent::Kind;
    if (IsFocused() && !View::IsShown(GetNode())) Unfocus();
    for (const InputEvent& event : Input::Events()) {
        // Asked again for each event, since an earlier one, or a listener to it, may have moved
        // the focus.
        if (!IsFocused()) return;
        if (event.kind == Kind::Text) {
            SetText(text + event.text);
        } else if (event.kind == Kind::TouchDown) {
            if (PointerDispatcher::PressTargetAt(event.position) != this) Unfocus();
        } else if (event.key == KeyCode::Backspace) {
            // On an empty text the count is -1, and the text stays empty.
            SetText(FirstCharacters(text, CharacterCount(text) - 1));
        } else if (event.key == KeyCode::Enter) {
            // The focus goes first, so a listener to onSubmit can take it back with Focus.
            Unfocus();
            onSubmit(text);
        }
    }
}

void InputField::Show() {
    label->SetPlainText(text);
    if (placeholder) placeholder->SetActive(text.empty() && !IsFocused());
    changedAt = Time::RealNow();
    ShowCaret();
}

void InputField::ShowCaret() {
    // Visible for the first half of each period, so the caret shows right after a change.
    caret->SetActive(IsFocused() &&
                     std::fmod(Time::RealNow() - changedAt, kBlinkSeconds) < kBlinkSeconds / 2);
    if (caret->IsActive()) caret->SetPosition(label->GetNode().ToWorld(label->EndOfText()));
}

}  // namespace Engine
