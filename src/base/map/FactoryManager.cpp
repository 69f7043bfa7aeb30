/*
 * Switches between the main tab and the base. The entrance's two callbacks end in SetEntered,
 * which changes the tab states, the cameras and the world's alpha together and then asks for the
 * sliding menus. The first entry also runs a one-time setup that reads CurrentMap, so a map must
 * have been built by then.
 */
#include "base/map/FactoryManager.h"

#include "base/events/EventManager.h"
#include "base/map/LevelConfig.h"
#include "base/offline/OfflineManager.h"
#include "economy/AssetManager.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Binder.h"
#include "engine/widgets/CanvasGroup.h"
#include "ui/home/TabCallback.h"
#include "ui/story/DialogueManager.h"

using namespace Engine;

namespace Factory {
namespace {

constexpr float kSlideTime = 0.3f;

}  // namespace

void FactoryManager::Bind(Binder& bind) {
    bind.Field("factoryEntrance", factoryEntrance);
    bind.Field("tabMainState", tabMainState);
    bind.Field("tabBattleState", tabBattleState);
    bind.Field("topHandle", topHandle);
    bind.Field("leftHandle", leftHandle);
    bind.Field("rightHandle", rightHandle);
    bind.Field("eventManager", eventManager);
    bind.Field("offlineManager", offlineManager);
    bind.Field("world", world);
    bind.Field("cameras", cameras);
    bind.Field("ResourceParent", ResourceParent);
    bind.Field("WorldCanvas", WorldCanvas);
}

void FactoryManager::OnStart() {
    factoryEntrance->SetCallback([this] { OpenFactoryEvent(); }, [this] { CloseFactoryEvent(); });
}

void FactoryManager::OpenFactoryEvent() {
    SetEntered(true);
    Asset::AssetManager::Instance()->SwitchFactoryAsset();
    // The exchange returns the old value, so the setup runs on the first entry alone, with
    // IsEnterFactory already true.
    if (!std::exchange(isInit, true)) EnterFirstTime();
}

void FactoryManager::CloseFactoryEvent() { SetEntered(false); }

void FactoryManager::SetEntered(bool isEntered) {
    IsEnterFactory = isEntered;
    tabMainState->SetActive(!isEntered);
    tabBattleState->SetActive(isEntered);
    cameras->SetActive(isEntered);
    // At alpha 0 the drawing skips the whole tree, while all in it stays active.
    world->Require<CanvasGroup>().alpha = isEntered ? 1 : 0;
    HandleHomeMenu(isEntered);
}

void FactoryManager::EnterFirstTime() {
    eventManager->GenerateEvent();
    offlineManager->InitOfflineRevenue();
    // A map that started while the base was hidden passed over its camera bounds in
    // LevelConfig::OnStart, so they are applied here.
    if (LevelConfig* bounds = CurrentMap->Get<LevelConfig>()) bounds->Init();
    Dialogue::DialogueManager::Instance()->ShowOnce("FactoryFirst");
}

void FactoryManager::HandleHomeMenu(bool isShow) {
    if (!homeMenuSequence) {
        // Built on the first request and kept alive, so that one sequence can run both ways. Its
        // tweens name just the shown state, position 0 and alpha 1; the hidden state is wherever
        // the handles stood before.
        homeMenuSequence = Tweens::Sequence(*this).Paused().KeepAlive().RealTime();
        homeMenuSequence.Insert(0, Tweens::MoveY(*topHandle, 0, kSlideTime))
            .Insert(0, Tweens::MoveX(*leftHandle, 0, kSlideTime))
            .Insert(0, Tweens::MoveX(*rightHandle, 0, kSlideTime));
        for (Node* handle : {topHandle, leftHandle, rightHandle})
            homeMenuSequence.Insert(0, Tweens::Fade(handle->Require<CanvasGroup>(), 1, kSlideTime));
    }
    // Entering gives 1 and a further request 2; taking one back leaves 1 and the menus stay,
    // taking back the other gives 0 and they slide out. The floor at 0 keeps a surplus withdrawal
    // from cancelling a later request.
    openDetailCount = std::max(openDetailCount + (isShow ? 1 : -1), 0);
    if (isShow) {
        homeMenuSequence.PlayForward();
    } else if (openDetailCount == 0) {
        homeMenuSequence.PlayBackwards();
    }
}

}  // namespace Factory
