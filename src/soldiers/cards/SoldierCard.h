#pragma once

#include "soldiers/cards/SoldierCardBase.h"

namespace Soldier {

// A card of the soldier tab's roster. A tap on an owned one expands it to hold the quick buttons.
class SoldierCard : public SoldierCardBase {
public:
    void Bind(Engine::Binder& bind) override;

    // Expands or collapses the card.
    void ShowDetail(bool isShow);
    void MarkMember(bool isMember);

    // The quick buttons. Each collapses the card, also when it is refused.
    void HandleUse();
    void HandleRemove();
    void OpenDetailInfo();

private:
    void OnLoaded() override;
    void OpenControl();

    Engine::Ref<Engine::Node> bg;
    bool isShowBtn = false;
};

}  // namespace Soldier
