/*
 * Switches the on-screen keys between play, hidden and editing. `Show`, `Hide` and `BeginEdit` go
 * through `SetEditing`, which stops a running fade before it sets the layer and the state of the
 * keys. `EndEdit` writes the placing back to the caller's vector and fades out into `Hide`. That
 * vector is held by reference, so it must outlive the overlay.
 */
#include "ui/settings/KeyOverlay.h"

#include "core/ResourceManager.h"
#include "engine/motion/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "puzzle/input/KeyboardController.h"

using namespace Engine;

namespace Setting {
namespace {

constexpr float kFadeSeconds = 0.3f;

}  // namespace

KeyOverlay::KeyOverlay(Node& parent, std::vector<Vec2>& positions, Callback onSave, Canvas& dialog)
    : positions(positions),
      root(Instantiate(*Manager::ResourceManager::GetUiItem("VirtualKeyboard"), parent)),
      keys(root->At("VirtualKeyboard")),
      editor(root->At("Edit")),
      dialog(dialog) {
    editor->At<Button>("Save").onClick.Add(*this, std::move(onSave));
    // The smaller count wins: with 5 saved positions and 7 keys, the last two stay where the
    // template put them, and an empty vector moves none.
    for (int i = 0; i < std::min<int>(std::ssize(positions), keys->ChildCount()); ++i) {
        keys->Child(i).SetLocalPosition(positions[i]);
    }
}

void KeyOverlay::Show() {
    SetEditing(false);
    keys->Require<CanvasGroup>().alpha = 1;
    root->SetActive(true);
}

void KeyOverlay::Hide() {
    SetEditing(false);
    keys->Require<CanvasGroup>().alpha = 0;
    root->SetActive(false);
}

void KeyOverlay::BeginEdit() {
    SetEditing(true);
    root->SetActive(true);
    fade = FadeTo(1).OnComplete([this] { ShowDialog(false); });
}

void KeyOverlay::EndEdit() {
    // Comes before the positions are read, so that the placing handed back is the corrected one.
    KeepKeysOnScreen();
    positions.clear();
    for (const Node* key : keys->Children()) positions.push_back(key->LocalPosition());
    // Stopped before the dialog is shown again; a fade-in still running would otherwise hide it
    // once more when it completes.
    fade.Kill();
    ShowDialog(true);
    fade = FadeTo(0).OnComplete([this] { Hide(); });
}

void KeyOverlay::SetEditing(bool editing) {
    fade.Kill();
    KeepKeysOnScreen();
    // The editor lies over the settings dialog; in play the keys lie under every dialog.
    root->Require<Canvas>().layer = editing ? SortingLayer::Popup : SortingLayer::Menu;
    editor->SetActive(editing);
    for (KeyboardController* key : keys->GetAllInChildren<KeyboardController>()) key->IsEdit = editing;
    // Gives the dialog its canvas back when `Show` or `Hide` cuts an edit short.
    if (!editing) ShowDialog(true);
}

void KeyOverlay::ShowDialog(bool isShown) {
    if (dialog) dialog->SetEnabled(isShown);
}

Tween KeyOverlay::FadeTo(float alpha) {
    return Tweens::Sequence(*this)
        .RealTime()
        .Append(Tweens::Fade(editor->Require<CanvasGroup>(), alpha, kFadeSeconds))
        .Join(Tweens::Fade(keys->Require<CanvasGroup>(), alpha, kFadeSeconds));
}

// A placing made in a window of another shape must not leave a key out of reach.
void KeyOverlay::KeepKeysOnScreen() {
    for (Node* key : keys->Children()) {
        // How far a key's position may lie from the middle: in an area 400 wide, a key 100 wide
        // has a reach of 150, so an x of 180 becomes 150.
        const Vec2 reach = (keys->Size() - key->Size()) / 2;
        const Vec2 at = key->LocalPosition();
        key->SetLocalPosition({std::clamp(at.x, -reach.x, reach.x), std::clamp(at.y, -reach.y, reach.y)});
    }
}

}  // namespace Setting
