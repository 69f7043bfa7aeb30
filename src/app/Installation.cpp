#include "app/Installation.h"

#include "app/Components.h"

namespace Boot {

const char* Version() { return ZUMBLO_VERSION; }

Engine::AppOptions GameOptions() {
    return {.contentFolder = ZUMBLO_CONTENT, .artFolder = ZUMBLO_ART, .registry = &Components()};
}

}  // namespace Boot
