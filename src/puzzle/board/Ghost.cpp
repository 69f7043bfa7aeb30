/*
 * Lays the ghost's children over the slots where the falling piece would land. The result is a
 * snapshot, so Reset has to run again after the piece moves or turns, or the grid changes.
 */
#include "puzzle/board/Ghost.h"

#include "engine/render/SpriteRenderer.h"
#include "puzzle/board/ZumbloBlock.h"
#include "puzzle/board/ZumbloManager.h"
#include "ui/settings/SettingsData.h"

using namespace Engine;

namespace Zumblo::Block {

void Ghost::Reset() {
    const auto board = ZumbloManager::Instance();
    if (!board->SelectedBlock()) return Hide();

    const Shape falling = board->SelectedBlock()->Slots();
    const Shape landed = Moved(falling, board->Grid().Drop(falling));
    // `i` counts the slots handed out: for a piece of three cells, a fourth child is switched off.
    for (size_t i = 0; Node * cell : GetNode().Children()) {
        cell->SetActive(i < landed.size());
        if (cell->IsActive()) cell->SetPosition(board->Grid().ToWorld(landed[i++]));
    }
    GetNode().SetActive(true);
}

void Ghost::IsShow() {
    const float alpha = Setting::CurrentSettings().GhostAlpha();
    for (SpriteRenderer* cell : GetNode().GetAllInChildren<SpriteRenderer>()) cell->color.a = alpha;
}

}  // namespace Zumblo::Block
