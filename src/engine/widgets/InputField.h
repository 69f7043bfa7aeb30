#pragma once

#include "engine/base/Event.h"
#include "engine/widgets/PointerHandler.h"

namespace Engine {

class Label;

// One line of plain text, typed and erased at its end. A press gives it the focus; Enter, a press elsewhere
// or being hidden takes the focus away.
class InputField : public PointerHandler {
public:
    void Bind(Binder& bind) override;

    const std::string& Text() const { return text; }
    // Keeps to the limit, and notifies on a change.
    void SetText(std::string_view newText);
    bool IsFocused() const;
    void Focus();
    void Unfocus();

    // In characters; 0 is none.
    int characterLimit = 0;
    Event<std::string> onValueChanged;
    // Enter was pressed.
    Event<std::string> onSubmit;

private:
    void OnLoaded() override { Show(); }
    void OnDisable() override { Unfocus(); }
    void OnPointerDown(const PointerEvent&) override { Focus(); }
    void OnUpdate() override;
    void OnLateUpdate() override { ShowCaret(); }
    void Show();
    void ShowCaret();

    std::string text;
    Ref<Label> label;
    Ref<Node> caret;
    // Shown while the field is empty and without the focus.
    Ref<Node> placeholder;
    // The caret's blinking starts again at each change.
    double changedAt = 0;
};

}  // namespace Engine
