#pragma once

#include "core/Singleton.h"

// Asks the store for its rating card, once in the life of a save.
class GoogleInAppReview : public SingletonNoCreate<GoogleInAppReview> {
public:
    void OpenReview();

private:
    Engine::Routine IE_Review();
};
