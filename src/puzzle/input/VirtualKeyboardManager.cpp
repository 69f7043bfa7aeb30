/*
 * Connects each on-screen key's events to a move of the board. The listeners are added once, in
 * OnStart, after the binder has filled in the keys.
 */
#include "puzzle/input/VirtualKeyboardManager.h"

#include "engine/scene/Binder.h"
#include "puzzle/board/ZumbloManager.h"
#include "puzzle/input/KeyboardController.h"

using namespace Engine;
using Zumblo::ZumbloManager;

namespace Setting {

void VirtualKeyboardManager::Bind(Binder& bind) {
    bind.Field("leftBtn", leftBtn);
    bind.Field("rightBtn", rightBtn);
    bind.Field("downBtn", downBtn);
    bind.Field("rotateBtn", rotateBtn);
    bind.Optional("fallDownBtn", fallDownBtn);
}

void VirtualKeyboardManager::OnStart() {
    // The layout editor can show the keys before there is a board.
    const auto bindMove = [this](Event<>& event, void (ZumbloManager::*move)()) {
        event.Add(*this, [move] {
            // The board is looked up at each press, so keys bound before it exists work as soon as
            // it does.
            if (ZumbloManager* board = ZumbloManager::Instance()) (board->*move)();
        });
    };
    bindMove(leftBtn->onClick, &ZumbloManager::MoveLeft);
    bindMove(leftBtn->onPress, &ZumbloManager::MoveLeft);
    bindMove(rightBtn->onClick, &ZumbloManager::MoveRight);
    bindMove(rightBtn->onPress, &ZumbloManager::MoveRight);
    bindMove(downBtn->onClick, &ZumbloManager::FallDown);
    // A tap on this key lowers the piece, while holding it until the first repeat drops it.
    bindMove(downBtn->onPress, &ZumbloManager::InstantFall);
    // Bound to the click alone, so holding the key turns the piece once.
    bindMove(rotateBtn->onClick, &ZumbloManager::TurnRotate);
    if (fallDownBtn) bindMove(fallDownBtn->onClick, &ZumbloManager::InstantFall);
}

}  // namespace Setting
