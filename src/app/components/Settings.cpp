/*
 * Adds the settings, language, dialogue and in-app review component types to the registry in one
 * call.
 */
#include "app/Components.h"
#include "ui/review/GoogleInAppReview.h"
#include "ui/settings/LanguageManager.h"
#include "ui/settings/SettingManager.h"
#include "ui/story/DialogueManager.h"

void Boot::RegisterSettings(Engine::Registry& registry) {
    registry
        .Add<Setting::SettingManager, Ui::LanguageManager, Dialogue::DialogueManager, GoogleInAppReview>();
}
