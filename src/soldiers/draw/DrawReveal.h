#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "soldiers/draw/OwedRewards.h"

namespace Engine {
class Button;
class CanvasGroup;
class Label;
}  // namespace Engine

namespace Store::Draw {

class DrawResult;

// Carries a rolled draw to the player: the box opens, the cards are shown one by one, and the reward popup
// lists them all. A card is granted as it is shown, and those that were skipped when the page has closed.
class DrawReveal : public Engine::Object {
public:
    void Bind(Engine::Binder& bind);

    // Grants, a moment later, what an interrupted draw has left.
    void Recover();
    void Start();

    // From `Open` to the end of the closing fade.
    bool IsDrawing() const { return stage != Stage::Idle; }
    void Open(int boxIndex, std::vector<Asset::RewardInfo> rewards);
    // Does nothing until the card on show has finished.
    void SetClickContinueReceiveReward();
    void SkipDrawAnim();

private:
    enum class Stage { Idle, Opening, Counting, Shown, Closing };

    void OfferSkip();
    // The next card, or after the last one the close.
    void GetCardReward();
    void CloseDrawRewardContent();
    void ShowDrawRewardResult();

    Engine::Ref<Engine::Node> drawInfoPage;
    Engine::Ref<Engine::CanvasGroup> resultPage;
    Engine::Ref<Engine::Button> resultReceiveBtn;
    Engine::Ref<Engine::Label> resultSkipBtn;
    Engine::Ref<Engine::Label> resultContinueBtn;
    Engine::Ref<Engine::Node> effectParent;
    Engine::Ref<DrawResult> drawResult;

    Stage stage = Stage::Idle;
    std::vector<Asset::RewardInfo> drawRewardData;
    size_t currentOpenIndex = 0;
    OwedRewards owed;
    Engine::Timer recovery;
    Engine::Ref<Engine::Node> openingEffect;
    Engine::Tween pageFade;
    Engine::Tween skipFade;
    Engine::Tween continueFade;
};

}  // namespace Store::Draw
