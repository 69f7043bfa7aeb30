#pragma once

#include <optional>

#include "engine/platform/Input.h"

union SDL_Event;
struct SDL_Window;

namespace Engine {

// The engine's form of an event of the window system, if it is input.
std::optional<InputEvent> TranslateInput(const SDL_Event& event, SDL_Window& window);

}  // namespace Engine
