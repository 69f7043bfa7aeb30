/*
 * Queues story dialogues and plays them one after another in a single panel. A request that finds
 * the queue empty takes the time hold and starts `Begin`, which finds a place for the panel and
 * slides it in; `ShowLine` then types a line, and `Next` finishes the typing or moves on. After
 * the last line the same slide runs backwards into `Finish`, which calls back, drops the request
 * and begins the next one or releases the hold. `requests.front()` is the dialogue on screen, so
 * `ShowLine` and `Finish` need a non-empty queue.
 */
#include "ui/story/DialogueManager.h"

#include "core/audio/Audio.h"
#include "core/flow/TimeHolds.h"
#include "core/save/LocalData.h"
#include "engine/motion/Tweens.h"
#include "engine/records/Table.h"
#include "engine/render/Atlas.h"
#include "engine/render/View.h"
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
// Between the panel and what it keeps clear of.
constexpr float kClearance = 24;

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
    leftNpcIcon = dialoguePanel->At<Image>("Content/LeftNpc");
    rightNpcIcon = dialoguePanel->At<Image>("Content/RightNpc");
}

void DialogueManager::OnCreate() {
    Singleton::OnCreate();
    // Real time, because game time is held while the arrow is in view.
    Tweens::LocalMoveY(*nextArrow, kArrowBob, kArrowBobSeconds)
        .Relative()
        .Loops(kForever, LoopType::Yoyo)
        .RealTime();
}

void DialogueManager::ShowDialoguePanel(std::string_view id, Callback callback,
                                        std::vector<Ref<Node>> keepClear) {
    const DialogueInfo* dialogue = dialogueData->FindDialogueInfo(id);
    // The callback is dropped too in this case. What enters the queue has at least one line, which
    // `ShowLine` relies on when it reads index 0.
    if (!dialogue || dialogue->dialogueDescribe.empty()) return;
    requests.push_back({dialogue, std::move(callback), std::move(keepClear)});
    // `Finish` will begin it. The hold is taken once for the whole queue, as it is released once.
    if (requests.size() > 1) return;
    TimeHolds::Hold(TimeHold::Dialogue);
    Begin();
}

void DialogueManager::ShowOnce(std::string_view id) {
    if (GameData::LocalData::PlotHasKey(id)) return;
    // Marked before it plays, so a dialogue still waiting in the queue is not asked for twice.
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
    Place(requests.front().keepClear);
    // Each dialogue slides in to a height of its own.
    dialogueSequence.Kill();
    dialogueSequence = Tweens::Sequence(*this).RealTime().KeepAlive().Paused();
    dialogueSequence
        .Insert(0,
                Tweens::MoveY(dialoguePanel->At("Content"), shownHeight, kSlideSeconds).Ease(Ease::OutBack))
        .Insert(0, Tweens::Fade(dialoguePanel->At<Image>("Bg"), kDimming, kSlideSeconds).Ease(Ease::Linear))
        .OnComplete([this] { ShowLine(); })
        .OnRewind([this] { Finish(); });
    dialogueSequence.PlayForward();
}

// The panel rests as low as it can, from its usual height up, with a speaker on at least one side, where it
// and that speaker cover none of `keepClear` and stay on the screen. Where there is no such place, it rests
// at its usual height.
void DialogueManager::Place(const std::vector<Ref<Node>>& keepClear) {
    shownHeight = kShownHeight;
    isSideClear = {true, true};
    std::vector<Rect> kept;
    for (const Ref<Node>& node : keepClear) {
        if (node && View::IsShown(*node)) kept.push_back(View::ScreenRect(*node));
    }
    if (kept.empty()) return;

    Node& content = dialoguePanel->At("Content");
    const Rect panel = View::ScreenRect(content);
    const float pointsPerUnit = panel.Size().y / content.Size().y;
    // How far the panel, from where it stands now, has to travel to the usual height, in screen
    // points.
    const float toUsual = (kShownHeight - content.AnchoredPosition().y) * pointsPerUnit;
    const float screenTop = View::ScreenRect(*dialoguePanel).max.y;
    const Rect speakers[] = {View::ScreenRect(leftNpcIcon->GetNode()),
                             View::ScreenRect(rightNpcIcon->GetNode())};
    // Rising from the usual height: not at all, or to just above something kept clear of.
    std::vector<float> rises{0};
    // Say 2 points to a unit, a kept top at 500, the panel's bottom at 100 and `toUsual` 200: the
    // rise is 500 + 48 - 100 - 200 = 248, which puts the bottom at 548, and the height becomes 100
    // + 248 / 2 = 224.
    for (const Rect& rect : kept)
        rises.push_back(rect.max.y + kClearance * pointsPerUnit - panel.min.y - toUsual);
    // Ascending, so the first rise that fits is the lowest; a negative one would end below the
    // usual height.
    std::ranges::sort(rises);
    for (const float rise : rises) {
        if (rise < 0) continue;
        const auto isClear = [&](Rect shape) {
            shape.min.y += toUsual + rise;
            shape.max.y += toUsual + rise;
            return shape.max.y <= screenTop &&
                   std::ranges::none_of(kept, [&](const Rect& rect) { return rect.Overlaps(shape); });
        };
        const std::array sides{isClear(speakers[0]), isClear(speakers[1])};
        if (!isClear(panel) || !(sides[0] || sides[1])) continue;
        shownHeight = kShownHeight + rise / pointsPerUnit;
        isSideClear = sides;
        return;
    }
}

void DialogueManager::ShowLine() {
    typing.Kill();
    const DialogueMessageInfo& line = requests.front().dialogue->dialogueDescribe.at(dialogueIndex);
    // A term with no text gives an empty line that a touch can pass at once, as there is nothing
    // to type.
    if (!Translations::Has(line.message) || Translations::Get(line.message).empty()) {
        messageText->SetText("");
        return SetCanNext(true);
    }
    messageText->SetTerm(line.message);
    // A share of the text, from 0 to 1; 50 characters take 50 * 0.02 = 1 second.
    messageText->revealed = 0;
    typing = Tweens::Value(*this, messageText->revealed, 1,
                           static_cast<float>(messageText->Length()) * kSecondsPerCharacter)
                 .Ease(Ease::Linear)
                 .RealTime()
                 .OnComplete([this] { SetCanNext(true); });
    ShowSpeaker(line.npc);
}

// The player stands on the left and the others on the right, unless that side must be kept clear.
void DialogueManager::ShowSpeaker(DialogueNpc npc) {
    const bool speaks = npc != DialogueNpc::Normal;
    const bool isUsuallyOnLeft = npc == DialogueNpc::Player;
    // `Place` leaves at least one side clear, so the other side will do when the usual one is not.
    const bool isOnLeft = isSideClear[isUsuallyOnLeft ? 0 : 1] ? isUsuallyOnLeft : !isUsuallyOnLeft;
    leftNpcIcon->GetNode().SetActive(speaks && isOnLeft);
    rightNpcIcon->GetNode().SetActive(speaks && !isOnLeft);
    // The enum value is the index, Player 0 to Villager 3, so the list needs a sprite for each in
    // that order; `Normal` never reaches it.
    if (speaks)
        (isOnLeft ? leftNpcIcon : rightNpcIcon)->sprite = rightNpcIconImages.at(static_cast<int>(npc));
}

void DialogueManager::SetCanNext(bool canNext) {
    isCanNext = canNext;
    nextArrow->SetActive(canNext);
}

void DialogueManager::Next() {
    // Also true before the first dialogue, so `requests.front()` below is not reached with an
    // empty queue.
    if (isEnd) return;
    Audio::Play(Audio::AudioType::Click);
    if (!isCanNext) return typing.Complete();
    SetCanNext(false);
    if (++dialogueIndex == requests.front().dialogue->dialogueDescribe.size()) return HideDialoguePanel();
    ShowLine();
}

void DialogueManager::HideDialoguePanel() {
    // A second call while the panel slides out does nothing, so the request is finished once.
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
