/*
 * Turns SDL events into the engine's own: the left mouse button and fingers both become touches,
 * and positions become screen points. These rest on the size last given to Screen::SetWindowSize,
 * so that must be up to date before events are translated.
 */
#include "engine/platform/WindowInput.h"

#include <SDL.h>

#include "engine/platform/Screen.h"

namespace Engine {
namespace {

using Kind = InputEvent::Kind;

KeyCode TranslateKey(SDL_Keycode code) {
    constexpr std::pair<SDL_Keycode, KeyCode> kKeys[] = {{SDLK_LEFT, KeyCode::Left},
                                                         {SDLK_RIGHT, KeyCode::Right},
                                                         {SDLK_UP, KeyCode::Up},
                                                         {SDLK_DOWN, KeyCode::Down},
                                                         {SDLK_ESCAPE, KeyCode::Escape},
                                                         {SDLK_AC_BACK, KeyCode::Escape},
                                                         {SDLK_BACKSPACE, KeyCode::Backspace},
                                                         {SDLK_RETURN, KeyCode::Enter},
                                                         {SDLK_KP_ENTER, KeyCode::Enter}};
    for (const auto& [known, key] : kKeys) {
        if (known == code) return key;
    }
    // An unlisted key is still reported, only without saying which it was.
    return KeyCode::Other;
}

// The mouse is counted in the window's points, which need not be pixels.
InputEvent Mouse(Kind kind, int x, int y, SDL_Window& window) {
    int width = 1, height = 1;
    SDL_GetWindowSize(&window, &width, &height);
    // The place as a share of the window: where 540 points span 1080 pixels, x = 270 gives 0.5 and
    // so pixel 540.
    const Vec2 share{static_cast<float>(x) / static_cast<float>(width),
                     static_cast<float>(y) / static_cast<float>(height)};
    return {.kind = kind, .position = Screen::FromPixel(share * Screen::WindowSize())};
}

// SDL already gives a finger's place as a share of the window, so it needs no division as the
// mouse does.
InputEvent Finger(Kind kind, const SDL_TouchFingerEvent& finger) {
    // The low 24 bits of SDL's 64-bit number fit an int, and adding 1 keeps the result above zero.
    return {kind, 1 + static_cast<int>(finger.fingerId & 0xFFFFFF),
            Screen::FromPixel(Vec2{finger.x, finger.y} * Screen::WindowSize())};
}

}  // namespace

std::optional<InputEvent> TranslateInput(const SDL_Event& event, SDL_Window& window) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            return Mouse(event.button.state == SDL_PRESSED ? Kind::TouchDown : Kind::TouchUp, event.button.x,
                         event.button.y, window);
        case SDL_MOUSEMOTION:
            // Motion counts only while the left button is held, as a finger that isn't down sends
            // none either.
            if (!(event.motion.state & SDL_BUTTON_LMASK)) break;
            return Mouse(Kind::TouchMove, event.motion.x, event.motion.y, window);
        case SDL_MOUSEWHEEL: {
            InputEvent wheel = Mouse(Kind::Wheel, event.wheel.mouseX, event.wheel.mouseY, window);
            // The precise value keeps the fractions of a step that smooth wheels and touchpads
            // send.
            wheel.wheel = event.wheel.preciseY;
            return wheel;
        }
        case SDL_FINGERDOWN:
            return Finger(Kind::TouchDown, event.tfinger);
        case SDL_FINGERMOTION:
            return Finger(Kind::TouchMove, event.tfinger);
        case SDL_FINGERUP:
            return Finger(Kind::TouchUp, event.tfinger);
        case SDL_KEYDOWN: {
            const KeyCode key = TranslateKey(event.key.keysym.sym);
            // A held key sends repeats. Only Backspace lets them through; a held Escape arrives
            // once.
            if (event.key.repeat && key != KeyCode::Backspace) break;
            return InputEvent{.kind = Kind::KeyDown, .key = key};
        }
        case SDL_TEXTINPUT:
            return InputEvent{.kind = Kind::Text, .text = event.text.text};
    }
    // Reached by events that aren't input and by those that a case leaves with break.
    return std::nullopt;
}

}  // namespace Engine
