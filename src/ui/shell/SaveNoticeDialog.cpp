/*
 * Checks in each update whether a save notice can be shown, and opens the dialog with the text for
 * it.
 */
#include "ui/shell/SaveNoticeDialog.h"

#include "engine/platform/Preferences.h"
#include "engine/render/View.h"
#include "engine/scene/Binder.h"
#include "engine/widgets/Label.h"
#include "ui/shell/MenuManager.h"

using namespace Engine;

namespace Ui {

void SaveNoticeDialog::Bind(Binder& bind) {
    bind.Field("dialog", dialog);
    bind.Field("message", message);
    bind.Field("home", home);
}

void SaveNoticeDialog::OnUpdate() {
    if (View::IsShown(dialog->GetNode()) || !View::IsShown(*home) ||
        MenuManager::Instance()->IsInTransition())
        return;
    // Asked only after the checks above, so a notice is not taken in a frame that can't show it.
    if (const auto notice = Preferences::Current().TakeNotice()) {
        message->SetTerm("saveNotice/" + EnumName(*notice));
        dialog->Open();
    }
}

}  // namespace Ui
