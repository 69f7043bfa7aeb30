/*
 * Plays a draw from the opening box to the reward popup as a chain of tweens and callbacks. Open
 * starts the chain, and GetCardReward shows one card per call, first after the page has faded in
 * and then from the receive button. When the cards run out or the player skips, the page fades and
 * ShowDrawRewardResult settles the rest. The stage tells late callbacks and taps whether they
 * still apply. drawRewardData and owed start with the same rewards in the same order, so showing
 * the next card and granting the front one stay in step.
 */
#include "soldiers/draw/DrawReveal.h"

#include "core/audio/Audio.h"
#include "economy/AssetManager.h"
#include "engine/base/Enum.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Label.h"
#include "soldiers/draw/DrawBoxAnimation.h"
#include "soldiers/draw/DrawResult.h"
#include "soldiers/draw/DrawRoll.h"

using namespace Engine;

namespace Store::Draw {
namespace {

constexpr float kRecoveryDelay = 1;
constexpr float kOpeningTime = 2;
constexpr float kPageFadeTime = 0.3f;
constexpr float kSkipDelay = 1;
constexpr float kTextFadeTime = 0.2f;
constexpr Color kClearWhite{1, 1, 1, 0};

Button& ButtonOf(const Label& text) { return text.GetNode().Require<Button>(); }

}  // namespace

void DrawReveal::Bind(Binder& bind) {
    bind.Field("drawInfoPage", drawInfoPage);
    bind.Field("resultPage", resultPage);
    bind.Field("resultReceiveBtn", resultReceiveBtn);
    bind.Field("resultSkipBtn", resultSkipBtn);
    bind.Field("resultContinueBtn", resultContinueBtn);
    bind.Field("effectParent", effectParent);
    bind.Field("drawResult", drawResult);
}

// Loads at once and grants after a second. The load has to come before any Open, whose Replace
// would otherwise overwrite the saved list without granting it.
void DrawReveal::Recover() {
    owed.Load();
    recovery = Schedule(*this, kRecoveryDelay, TimeKind::Real, [this] { owed.GrantAll(); });
}

void DrawReveal::Start() {
    resultReceiveBtn->onClick.Add(*this, [this] { GetCardReward(); });
}

void DrawReveal::Open(int boxIndex, std::vector<Asset::RewardInfo> rewards) {
    // A recovery still pending would grant the new draw in one go, and GrantNext would then find
    // an empty list.
    recovery.Cancel();
    owed.Replace(rewards);
    drawRewardData = std::move(rewards);
    currentOpenIndex = 0;
    stage = Stage::Opening;

    drawInfoPage->SetActive(false);
    resultPage->GetNode().SetActive(true);
    resultPage->alpha = 0;
    resultReceiveBtn->isHeld = true;
    resultContinueBtn->color = kClearWhite;
    resultSkipBtn->color = kClearWhite;
    ButtonOf(*resultSkipBtn).isHeld = true;
    drawResult->InitUiState();

    const std::string effect = "Effect/DrawEffect_" + EnumName(HighestRarity(drawRewardData));
    openingEffect = Instantiate(Templates::Get(effect), *effectParent);
    openingEffect->Require<DrawBoxAnimation>().ShowBox(boxIndex);
    Audio::Play(Audio::AudioType::BoxPlay);
    // The page stays transparent for 2 seconds and fades in over 0.3, so the first card comes
    // about 2.3 seconds after the box.
    pageFade = Tweens::Fade(*resultPage, 1, kPageFadeTime).Delay(kOpeningTime).RealTime().OnComplete([this] {
        OfferSkip();
        GetCardReward();
    });
}

void DrawReveal::SetClickContinueReceiveReward() {
    if (stage != Stage::Shown || continueFade) return;
    continueFade = Tweens::Fade(*resultContinueBtn, 1, kTextFadeTime).RealTime().OnComplete([this] {
        resultReceiveBtn->isHeld = false;
    });
}

void DrawReveal::SkipDrawAnim() {
    if (stage != Stage::Idle && stage != Stage::Closing) CloseDrawRewardContent();
}

void DrawReveal::OfferSkip() {
    skipFade = Tweens::Fade(*resultSkipBtn, 1, kTextFadeTime).Delay(kSkipDelay).OnComplete([this] {
        ButtonOf(*resultSkipBtn).isHeld = false;
    });
}

void DrawReveal::GetCardReward() {
    if (currentOpenIndex >= drawRewardData.size()) return CloseDrawRewardContent();
    stage = Stage::Counting;
    continueFade.Kill();
    resultReceiveBtn->isHeld = true;
    resultContinueBtn->color = kClearWhite;
    Audio::Play(Audio::AudioType::UpgradeEffect);
    drawResult->AddCard(drawRewardData[currentOpenIndex++], [this] {
        // A skip may have moved the stage to Closing while the card was counting. It must stay
        // there, and the call below then does nothing.
        if (stage == Stage::Counting) stage = Stage::Shown;
        SetClickContinueReceiveReward();
    });
    owed.GrantNext();
}

void DrawReveal::CloseDrawRewardContent() {
    stage = Stage::Closing;
    // A pending fade could still complete otherwise, and the one from Open would bring up a card
    // on the closing page.
    for (const Tween& pending : {pageFade, skipFade, continueFade}) pending.Kill();
    resultReceiveBtn->isHeld = true;
    pageFade =
        Tweens::Fade(*resultPage, 0, kPageFadeTime).RealTime().OnComplete([this] { ShowDrawRewardResult(); });
}

void DrawReveal::ShowDrawRewardResult() {
    stage = Stage::Idle;
    openingEffect->Destroy();
    drawResult->InitUiState();
    drawInfoPage->SetActive(true);
    resultPage->GetNode().SetActive(false);
    // After a skip at two of five cards this grants the other three, before the popup lists all
    // five.
    owed.GrantAll();
    Asset::AssetManager::Instance()->GetRewardList(drawRewardData, false);
}

}  // namespace Store::Draw
