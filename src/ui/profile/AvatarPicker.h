#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class Image;
class ScrollView;
struct Sprite;
}  // namespace Engine

namespace User {

// The profile dialog's grid of avatars. It marks the one that is worn and the one that is picked, previews
// the pick, and offers the confirm button while the two differ. A pick outlasts the dialog's closing.
class AvatarPicker : public Engine::Object {
public:
    void Bind(Engine::Binder& bind);

    int Count() const { return static_cast<int>(avatarImages.size()); }
    const Engine::Sprite* Picture(int index) const { return avatarImages.at(index); }
    int Picked() const { return currentSelectAvatar; }

    // The worn avatar is also the pick, until another is tapped.
    void Wear(int index);
    // Builds the grid if need be.
    void Show();
    void ScrollToWorn();

private:
    void Pick(int index);
    void ShowMarkers();

    int wornAvatar = 0;
    int currentSelectAvatar = 0;
    std::vector<const Engine::Sprite*> avatarImages;
    Engine::Ref<Engine::ScrollView> changeAvatarScrollView;
    Engine::Ref<Engine::Node> avatarList;
    Engine::Ref<Engine::Node> changeFrame;
    Engine::Ref<Engine::Node> avatarSelected;
    Engine::Ref<Engine::Node> changeAvatarBtn;
    Engine::Ref<Engine::Image> detailUserAvatar;
};

}  // namespace User
