#pragma once

#include "core/Singleton.h"
#include "core/types/LanguageItem.h"

namespace Engine {
class Record;
}

namespace Ui {

struct LanguageInfo {
    void Fields(Engine::Record& record);

    LanguageItem language = LanguageItem::English;
    // Until the player chooses, each launch takes the device's language.
    bool isSetLanguage = false;
};

// Picks the language of the interface. It is created with the loading screen and outlives it.
class LanguageManager : public Singleton<LanguageManager> {
public:
    // What the language calls itself.
    static const char* OwnName(LanguageItem language);

    // Puts the player's language, or else the device's, into use.
    void GetLanguage();
    void SetLanguage(LanguageItem language);
    void CheckLanguage();

    LanguageInfo languageInfo;

private:
    void OnCreate() override;
};

}  // namespace Ui
