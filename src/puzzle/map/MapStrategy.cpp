/*
 * Opens and closes the strategy dialog, creating one instance under the map manager's node and
 * reusing it afterwards. `CloseDetail` relies on an earlier `OpenDetail`, since it uses the
 * instance without a check.
 */
#include "puzzle/map/MapStrategy.h"

#include "core/ResourceManager.h"
#include "engine/scene/Binder.h"
#include "puzzle/map/MapManager.h"
#include "puzzle/map/MapStrategyDialogView.h"
#include "ui/kit/Dialog.h"

using namespace Engine;

namespace Map {

void MapStrategy::Bind(Binder& bind) {
    bind.Action("OpenDetail", &MapStrategy::OpenDetail);
    bind.Action("CloseDetail", &MapStrategy::CloseDetail);
}

void MapStrategy::OpenDetail() {
    // Not below this button: the home screen takes no touches while a dialog is open.
    if (!dialogView) {
        dialogView = Instantiate(*Manager::ResourceManager::GetUiItem("MapStrategyDialog"),
                                 MapManager::Instance()->GetNode())
                         .Require<MapStrategyDialogView>();
    }
    dialogView->GetNode().At<Ui::Dialog>("Panel").Open();
    // Runs on each opening, because the reused dialog would otherwise show the map and level
    // selected last time.
    dialogView->ResetDetail();
}

void MapStrategy::CloseDetail() { dialogView->GetNode().At<Ui::Dialog>("Panel").Close(); }

}  // namespace Map
