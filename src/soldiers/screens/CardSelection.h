#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Button;
class ScrollView;
}  // namespace Engine

namespace Soldier {

class SoldierCard;

// The one roster card that is expanded, and the panel of quick buttons that moves into it.
class CardSelection : public Engine::Object {
public:
    void Bind(Engine::Binder& bind);
    // Scrolling this list collapses the card.
    void Start(Engine::ScrollView& rosterScroll);

    // Collapses the card that was selected before.
    void SetSelectedCard(SoldierCard& targetCard);
    void Clear();

    void HideSoldierFastDetail();
    void JudgeInTeam(bool isInTeam);
    void JudgeLevelUp(bool isLevelUp);

private:
    void HideSoldierCard(float scrollValue);
    void RevealButtons();

    Engine::Ref<Engine::Node> fastDetail;
    Engine::Ref<Engine::Button> useBtn;
    Engine::Ref<Engine::Button> removeBtn;
    Engine::Ref<Engine::Button> levelUpBtn;
    Engine::Ref<Engine::Button> infoBtn;

    Engine::Ref<Engine::ScrollView> scroll;
    Engine::Ref<SoldierCard> SelectedCard;
    // Where the list stood when the card was selected.
    float scrollDistance = 0;
};

}  // namespace Soldier
