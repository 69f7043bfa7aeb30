/*
 * Supplies the version, usage text and starting options from build macros and the shared registry.
 */
#include "app/Installation.h"

#include <fstream>

#include "app/Components.h"

namespace Boot {

const char* Version() { return ZUMBLO_VERSION; }

std::string Usage() {
    std::ifstream file(ZUMBLO_CONTENT "/usage.txt");
    // An unreadable file gives an empty text.
    return {std::istreambuf_iterator<char>(file), {}};
}

Engine::AppOptions GameOptions() {
    return {.contentFolder = ZUMBLO_CONTENT, .artFolder = ZUMBLO_ART, .registry = &Components()};
}

}  // namespace Boot
