#pragma once

#include <string>

#include "core/Singleton.h"
#include "ui/home/MainTabType.h"
#include "ui/shell/PopupQueue.h"
#include "ui/shell/Toasts.h"

namespace Engine {
class TouchReceiver;
}
namespace Manager {
class TransitionsManager;
}

namespace Ui {

// The shell that every screen of the main scene stands in: it locks the home menu while dialogs are open,
// and is the way to the toasts, the pop-up queue, the tabs and the transition.
class MenuManager : public Singleton<MenuManager> {
public:
    void Bind(Engine::Binder& bind) override;

    // `content` fills the "{0}" of the toast's text.
    void OpenProhibitTip(ProhibitTipType type, bool isSound = true, const std::string& content = {});

    // Queues a pop-up that opens by itself; an index below 0 puts it last. It must call `DialogDone` when it
    // closes.
    // NOLINTNEXTLINE(performance-unnecessary-value-param): it is moved on.
    void AddDialog(Engine::Callback callback, int index = -1) { popups.Add(std::move(callback), index); }
    void DialogDone() { popups.Done(); }

    void SwitchMainTab(MainTabType index);
    // `callback` runs once the screen is covered, `doneCallback` when it is clear again.
    void OpenTransitionsAnim(Engine::Callback callback, Engine::Callback doneCallback = {});
    // The transition stops touches by itself; what listens to keys asks here.
    bool IsInTransition() const;
    void PlayClickSound();

    // The motions of dialogs, which `Ui::Dialog` plays for its owner. An opening puts the children of `root`
    // where they begin and adds their moves to an empty sequence; `rest` is where "Content" ends.
    // Hops up over a dimmer, with a little wobble.
    static void OpenDetailAnim(Engine::Node& root, const Engine::Tween& sequence, Engine::Vec2 rest);
    // Slides up over a solid backdrop.
    static void OpenFullScreenAnim(Engine::Node& root, const Engine::Tween& sequence, Engine::Vec2 rest);
    // Rises by half its height, while "PrevBtn" and "NextBtn", if it has them, come in from the sides.
    static void OpenListAnim(Engine::Node& root, const Engine::Tween& sequence, Engine::Vec2 rest);
    // Plays an opening, with the click.
    static void PlayForwardDetailAnim(const Engine::Tween& sequence);
    // Fades a dialog or a page out by an empty sequence, with the click.
    static void PlayBackwardsDetailAnim(Engine::Node& root, const Engine::Tween& sequence);

    // Counts a dialog as opened or closed. `Ui::Dialog` does this for its owner.
    void HandleHomeMenu(bool isHide);
    int OpenDetailCount() const { return openDetailCount; }

    float CanvasWidth() const { return MainCanvas->Size().x; }

    Engine::Ref<Engine::Node> MainCanvas;
    // In the world, above its units, and scaled so that what is put on it is measured in canvas units.
    Engine::Ref<Engine::Node> WorldCanvas;
    // Above every dialog: the parent of toasts and of rewards in flight.
    Engine::Ref<Engine::Node> AssetAnimParent;

private:
    Engine::Ref<Engine::Node> mainTab;
    Engine::Ref<Engine::TouchReceiver> prohibitHandle;
    Engine::Ref<Manager::TransitionsManager> transitionsManager;
    int openDetailCount = 0;
    PopupQueue popups;
    Toasts toasts;
};

}  // namespace Ui
