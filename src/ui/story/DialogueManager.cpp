#include "ui/story/DialogueManager.h"

#include "core/audio/Audio.h"
#include "core/flow/TimeHolds.h"
#include "core/save/LocalData.h"
#include "engine/motion/Tweens.h"
#include "engine/records/Table.h"
#include "engine/render/Atlas.h"
#include "engine/scene/Binder.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/story/DialogueData.h"

using namespace Engine;
using Manager::TimeHold;
using Manager::TimeHolds;

namespace Dialogue {
namespace {

constexpr float kSlideSeconds = 0.35f;
constexpr float kShownHeight = 100;
constexpr float kDimming = 0.7f;
constexpr float kArrowBob = 10;
constexpr float kArrowBobSeconds = 0.6f;
constexpr float kSecondsPerCharacter = 0.02f;

}  // namespace

void DialogueManager::Bind(Binder& bind) {
    bind.Field("dialogueData", dialogueDataPath);
    bind.Field("dialoguePanel", dialoguePanel);
    bind.Field("rightNpcIconImages", rightNpcIconImages);
    bind.Action("Next", &DialogueManager::Next);
}

void DialogueManager::OnLoaded() {
    dialogueData = &LoadTable<DialogueData>(dialogueDataPath);
    messageText = dialoguePanel->At<Label>("Content/Message");
    nextArrow = dialoguePanel->At("Content/Arrow");
    leftNpcIcon = dialoguePanel->At("Content/LeftNpc");
    rightNpcIcon = dialoguePanel->At<Image>("Content/RightNpc");
}

void DialogueManager::OnCreate() {
    Singleton::OnCreate();
    dialogueSequence = Tweens::Sequence(*this).RealTime().KeepAlive().Paused();
    dialogueSequence
        .Insert(0,
                Tweens::MoveY(dialoguePanel->At("Content"), kShownHeight, kSlideSeconds).Ease(Ease::OutBack))
        .Insert(0, Tweens::Fade(dialoguePanel->At<Image>("Bg"), kDimming, kSlideSeconds).Ease(Ease::Linear))
        .OnComplete([this] { ShowLine(); })
        .OnRewind([this] { Finish(); });
    Tweens::LocalMoveY(*nextArrow, kArrowBob, kArrowBobSeconds)
        .Relative()
        .Loops(kForever, LoopType::Yoyo)
        .RealTime();
}

void DialogueManager::ShowDialoguePanel(std::string_view id, Callback callback) {
    const DialogueInfo* dialogue = dialogueData->FindDialogueInfo(id);
    if (!dialogue || dialogue->dialogueDescribe.empty()) return;
    requests.push_back({dialogue, std::move(callback)});
    if (requests.size() > 1) return;
    TimeHolds::Hold(TimeHold::Dialogue);
    Begin();
}

void DialogueManager::ShowOnce(std::string_view id) {
    if (GameData::LocalData::PlotHasKey(id)) return;
    GameData::LocalData::SetPlot(id);
    ShowDialoguePanel(id);
}

void DialogueManager::Begin() {
    isEnd = false;
    dialogueIndex = 0;
    SetCanNext(false);
    messageText->SetText("");
    ShowSpeaker(DialogueNpc::Normal);
    dialoguePanel->SetActive(true);
    dialogueSequence.PlayForward();
}

void DialogueManager::ShowLine() {
    typing.Kill();
    const DialogueMessageInfo& line = requests.front().dialogue->dialogueDescribe.at(dialogueIndex);
    if (!Translations::Has(line.message) || Translations::Get(line.message).empty()) {
        messageText->SetText("");
        return SetCanNext(true);
    }
    messageText->SetTerm(line.message);
    messageText->revealed = 0;
    typing = Tweens::Value(*this, messageText->revealed, 1,
                           static_cast<float>(messageText->Length()) * kSecondsPerCharacter)
                 .Ease(Ease::Linear)
                 .RealTime()
                 .OnComplete([this] { SetCanNext(true); });
    ShowSpeaker(line.npc);
}

void DialogueManager::ShowSpeaker(DialogueNpc npc) {
    const bool isOnRight = npc != DialogueNpc::Player && npc != DialogueNpc::Normal;
    leftNpcIcon->SetActive(npc == DialogueNpc::Player);
    rightNpcIcon->GetNode().SetActive(isOnRight);
    if (isOnRight) rightNpcIcon->sprite = rightNpcIconImages.at(static_cast<int>(npc));
}

void DialogueManager::SetCanNext(bool canNext) {
    isCanNext = canNext;
    nextArrow->SetActive(canNext);
}

void DialogueManager::Next() {
    if (isEnd) return;
    Audio::Play(Audio::AudioType::Click);
    if (!isCanNext) return typing.Complete();
    SetCanNext(false);
    if (++dialogueIndex == requests.front().dialogue->dialogueDescribe.size()) return HideDialoguePanel();
    ShowLine();
}

void DialogueManager::HideDialoguePanel() {
    if (std::exchange(isEnd, true)) return;
    typing.Kill();
    dialogueSequence.PlayBackwards();
}

void DialogueManager::Finish() {
    dialoguePanel->SetActive(false);
    // The request stays first while its callback runs, so a dialogue that the callback asks for waits.
    if (const Callback callback = requests.front().callback) Guarded(callback);
    requests.erase(requests.begin());
    if (requests.empty()) return TimeHolds::Release(TimeHold::Dialogue);
    Begin();
}

}  // namespace Dialogue
