#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class Image;
struct Sprite;
}  // namespace Engine

namespace Store::Draw {

// The box that shakes and bursts open before the cards are shown. The template gives the rarity's colours and
// the movement, and this dresses it as the box that was bought.
class DrawBoxAnimation : public Engine::Component {
public:
    void Bind(Engine::Binder& bind) override;

    // By the box's place among the tabs.
    void ShowBox(int boxIndex);

private:
    // The clip's last event.
    void AnimDone();

    Engine::Ref<Engine::Image> body;
    Engine::Ref<Engine::Image> lid;
    std::vector<const Engine::Sprite*> bodyImages;
    std::vector<const Engine::Sprite*> lidImages;
};

}  // namespace Store::Draw
