#pragma once

#include <vector>

#include "engine/base/Callback.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"

namespace Engine {
class Canvas;
}

namespace Setting {

// The on-screen keys as the settings see them: shown for play, hidden, or in the editor that places them.
// Once the editor has faded in, the dialog that it was opened from is hidden, and it is back as it was when
// the editor goes.
class KeyOverlay : public Engine::Object {
public:
    // `positions` are the player's placing, which the editor overwrites; the editor's button runs `onSave`.
    KeyOverlay(Engine::Node& parent, std::vector<Engine::Vec2>& positions, Engine::Callback onSave,
               Engine::Canvas& dialog);

    void Show();
    void Hide();
    void BeginEdit();
    void EndEdit();

private:
    void SetEditing(bool editing);
    void ShowDialog(bool isShown);
    Engine::Tween FadeTo(float alpha);
    void KeepKeysOnScreen();

    std::vector<Engine::Vec2>& positions;
    Engine::Ref<Engine::Node> root;
    Engine::Ref<Engine::Node> keys;
    Engine::Ref<Engine::Node> editor;
    Engine::Ref<Engine::Canvas> dialog;
    Engine::Tween fade;
};

}  // namespace Setting
