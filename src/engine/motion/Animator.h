#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace Engine {

class Pose;
struct AnimationSet;
struct Clip;
struct Transition;

// Plays the clips of one file of content/animations on the nodes below it: by name, or as states that follow
// its parameters. Disabling it freezes the pose. Deactivating its node resets everything: the pose, the
// state, the parameters, both speeds and all listeners, so a lasting listener subscribes in its enable step.
class Animator : public Component {
public:
    Animator();
    ~Animator() override;
    void Bind(Binder& bind) override;

    // Transitions follow these in the frame's animation phase. A trigger stays set until one has used it.
    void SetBool(std::string_view name, bool value) { SetInt(name, value); }
    void SetInt(std::string_view name, int value);
    void SetTrigger(std::string_view name) { SetInt(name, 1); }

    // Starts a clip and shows it at once, also while disabled; what it doesn't move returns to the rest pose.
    void Play(std::string_view name, float fadeSeconds = 0);
    // The name of the clip that is playing.
    const std::string& State() const;
    // These run once, and are dropped when another clip starts first.
    void WhenCompleted(const Object& owner, Callback call);
    void WhenEvent(const Object& owner, std::string name, Callback call);

    // Advances every active animator; for the App.
    static void AdvanceAll();

    // The two multiply, so that a freeze can set `timeScale` and leave the clip's own `speed` alone.
    float speed = 1;
    float timeScale = 1;

    // Raised before the clip's transitions are looked at, so a handler may set the parameter that picks one.
    Event<const std::string&> stateEntered;
    Event<const std::string&> eventRaised;
    // At the end of a clip, and of every loop.
    Event<> completed;

protected:
    void OnLoaded() override;
    void OnEnable() override;

private:
    class DeactivationWatch;
    struct Waiter {
        Life life;
        // Empty for the completion.
        std::string event;
        Callback call;
    };

    void Reset();
    void Advance();
    void Enter(const Clip& next, float fadeSeconds);
    void FollowTransitions();
    bool Applies(const Transition& transition) const;
    void RunClip(float seconds);
    void Wake(const std::string& event);
    void Show();

    const AnimationSet* animations = nullptr;
    // The clip to begin with; the first of the file when empty.
    std::string startClip;
    bool realTime = false;

    std::unique_ptr<Pose> pose;
    std::vector<int> parameters;
    std::vector<Waiter> waiters;
    const Clip* clip = nullptr;
    float time = 0;
    size_t nextCue = 0;
    bool hasCompleted = false;
    float fadeLength = 0;
    float fadeLeft = 0;
    // Changes whenever a clip starts, which tells that a handler has taken over.
    unsigned playCount = 0;
    bool isListed = false;
};

}  // namespace Engine
