#pragma once

#include <vector>

#include "economy/RewardInfo.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "soldiers/cards/FragmentGauge.h"

namespace Engine {
class CanvasGroup;
struct Sprite;
}  // namespace Engine

namespace Store::Draw {

// The card of one drawn soldier, whose fragment bar counts up by what was drawn. It only shows a reward.
class DrawResult : public Engine::Component {
public:
    void Bind(Engine::Binder& bind) override;

    // Stops the card and hides it.
    void InitUiState();
    // Counts up from what the collection holds now, so call it before the reward is granted.
    void AddCard(const Asset::RewardInfo& rewardInfo, Engine::Callback onShown);

private:
    void Init(SoldierType soldierType);
    void CountUp(int added);
    float ShareOfNeed(int fragments) const;

    Engine::Ref<Engine::CanvasGroup> info;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Image> floor;
    Engine::Ref<Engine::Image> rareIcon;
    Engine::Ref<Engine::Label> levelNum;
    Engine::Ref<Engine::Image> fragmentProgress;
    Engine::Ref<Engine::Image> elementIcon;
    Engine::Ref<Engine::Node> newIcon;
    Soldier::FragmentGauge counter;
    std::vector<const Engine::Sprite*> floorImages;

    int heldBefore = 0;
    int currentNeedNum = 1;
    Engine::Ref<Engine::Node> effect;
    Engine::Tween motion;
};

}  // namespace Store::Draw
