#pragma once

#include <array>

#include "core/Singleton.h"
#include "engine/motion/Tween.h"

namespace Engine {
class Image;
class Label;
struct Sprite;
}  // namespace Engine

namespace Dialogue {

struct DialogueData;
struct DialogueInfo;
enum class DialogueNpc;

// Plays story dialogues in a panel over the game, a line to a touch. The panel holds game time from its
// opening until it has closed, so time runs again then unless another screen holds it too.
class DialogueManager : public Singleton<DialogueManager> {
public:
    void Bind(Engine::Binder& bind) override;

    // `callback` runs once the dialogue has closed. An id without lines does nothing at all, and a dialogue
    // asked for during another waits its turn. The panel and its speakers keep clear of the nodes in
    // `keepClear`, as they stand when the dialogue begins, wherever the screen has room for that.
    void ShowDialoguePanel(std::string_view id, Engine::Callback callback = {},
                           std::vector<Engine::Ref<Engine::Node>> keepClear = {});
    // The same, unless the player has seen this dialogue before.
    void ShowOnce(std::string_view id);
    void Next();
    void HideDialoguePanel();
    bool IsShowing() const { return !requests.empty(); }

private:
    struct Request {
        const DialogueInfo* dialogue;
        Engine::Callback callback;
        std::vector<Engine::Ref<Engine::Node>> keepClear;
    };

    void OnLoaded() override;
    void OnCreate() override;
    void Begin();
    void Place(const std::vector<Engine::Ref<Engine::Node>>& keepClear);
    void ShowLine();
    void ShowSpeaker(DialogueNpc npc);
    void SetCanNext(bool canNext);
    void Finish();

    std::string dialogueDataPath = "GameData/DialogueData";
    const DialogueData* dialogueData = nullptr;
    Engine::Ref<Engine::Node> dialoguePanel;
    // By speaker.
    std::vector<const Engine::Sprite*> rightNpcIconImages;

    Engine::Ref<Engine::Label> messageText;
    Engine::Ref<Engine::Node> nextArrow;
    Engine::Ref<Engine::Image> leftNpcIcon;
    Engine::Ref<Engine::Image> rightNpcIcon;

    Engine::Tween dialogueSequence;
    Engine::Tween typing;
    // Where the panel of the dialogue shown comes to rest, and whether a speaker on the left and on the right
    // would keep clear of what it must.
    float shownHeight = 0;
    std::array<bool, 2> isSideClear{true, true};
    // The first is the one shown.
    std::vector<Request> requests;
    size_t dialogueIndex = 0;
    bool isCanNext = false;
    bool isEnd = true;
};

}  // namespace Dialogue
