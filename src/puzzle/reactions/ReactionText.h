#pragma once

#include <array>
#include <string>

#include "core/types/ElementalForce.h"
#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace Engine {
class Label;
}

namespace Zumblo::Soldier {

// A number or a word that pops up over the fight, rises and fades, in real time.
class ReactionText : public Engine::Component {
public:
    void Bind(Engine::Binder& bind) override;

    // Shows one from the pool somewhere around a point of the world.
    static void ShowNear(Engine::Vec2 position, Engine::Color color, const std::string& words);
    static constexpr Engine::Color ColorOf(::Soldier::ElementalForce element) {
        return kColors.at(static_cast<int>(element));
    }

    void ShowAnim(Engine::Vec2 position);

private:
    // By element.
    static constexpr std::array<Engine::Color, 6> kColors{{{0.9254902f, 0.2588235f, 0.08235294f},
                                                           {0.03921569f, 0.7176471f, 0.9411765f},
                                                           {0.4481132f, 0.9788256f, 1},
                                                           {0.7764706f, 0.3529412f, 0.9921569f},
                                                           {0.4235294f, 0.9176471f, 0.007843137f},
                                                           Engine::kWhite}};

    Engine::Ref<Engine::Label> text;
};

}  // namespace Zumblo::Soldier
