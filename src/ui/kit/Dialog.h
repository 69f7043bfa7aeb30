#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "ui/kit/OpenDetailType.h"

namespace Ui {

// Opens and closes the dialog on whose root it sits, with the motion and the click that all dialogs share.
// It moves and fades the child "Content", and fades the dimmer "Bg". From its opening to the end of its
// closing it counts as one open dialog, which locks the home menu. All of it runs in real time.
class Dialog : public Engine::Component {
public:
    enum class Kind { Standard, Page, ListPanel };

    void Bind(Engine::Binder& bind) override;

    // True from `Open` to `Close`, so already false while the dialog fades out.
    bool IsOpen() const { return isOpen; }

    // Does nothing while open. `onOpened` runs when the motion ends, unless the dialog is closed before.
    void Open(Engine::Callback onOpened);
    void Open() { Open({}); }
    // For one that is open already: `then` runs once its opening has ended, at once if it has. Does nothing
    // unless open.
    void WhenOpened(Engine::Callback then);
    // Does nothing unless open. `onClosed` runs once the dialog is gone; if it is opened again before that,
    // at the end of its next closing.
    void Close(Engine::Callback onClosed);
    void Close() { Close({}); }

private:
    void OnLoaded() override;
    void OnEnable() override { RefreshCount(); }
    void OnDisable() override { RefreshCount(); }

    void BuildOpening();
    void SetShown(bool shown);
    void SetShielded(bool isShielded);
    void RefreshCount();
    void FinishClosing();

    Kind kind = Kind::Standard;
    OpenDetailType openType = OpenDetailType::ActiveCanvas;
    // Where the template put "Content".
    Engine::Vec2 restPosition;
    Engine::Tween motion;
    bool isOpen = false;
    // Open, and its opening has ended.
    bool isAtRest = false;
    bool isShown = false;
    bool isCounted = false;
    Engine::Callback openCallback;
    std::vector<Engine::Callback> closeCallbacks;
    // Swallows the presses made during the closing, so that a double tap reaches nothing.
    Engine::Ref<Engine::Node> shield;
};

}  // namespace Ui
