#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Node.h"
#include "engine/scene/Timer.h"

namespace Engine {

class Binder;
class Collider;
class Routine;

// Behaviour attached to a node. The constructor does nothing but set defaults: the fields are set after it,
// and the engine then calls the steps below.
class Component : public Object {
public:
    Node& GetNode() const { return *node; }

    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool enabled);
    // Enabled, on a node that is active in the tree.
    bool IsActive() const { return isLive; }

    // Names the fields that a template sets and the operations that a button may be wired to.
    virtual void Bind(Binder&) {}
    // A collider of this node has begun to overlap `other`.
    virtual void OnContact(Collider& /*other*/) {}

    // Calls that go on while the node is inactive, and end with the component's life.
    Timer After(float gameSeconds, Callback call);
    Timer AfterReal(float realSeconds, Callback call);
    // A call in game time under a name. Nothing is scheduled while one of that name is pending.
    void Invoke(std::string_view name, float gameSeconds, Callback call);
    bool IsInvoking(std::string_view name) const;
    void CancelInvoke(std::string_view name);
    // Runs the routine up to its first wait. It ends when the node is deactivated.
    void StartRoutine(Routine routine);
    void StopRoutines() { ++routineEpoch; }

protected:
    // The fields of the whole template are set. Runs on inactive nodes too, before any creation step.
    virtual void OnLoaded() {}
    // The creation step: once, when the node is first active.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // The first-frame step: once, at the start of the next frame in which the component is active.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    // The destruction step, for a component that had its creation step.
    virtual void OnDestroy() {}

private:
    friend class Node;
    friend class Scene;
    friend class Builder;
    friend class Scheduler;

    // The per-frame and the late step. A component that doesn't override one is not asked again.
    virtual void OnUpdate() { update.isWanted = false; }
    virtual void OnLateUpdate() { lateUpdate.isWanted = false; }
    virtual Visual* AsVisual() { return nullptr; }

    void Refresh();

    struct Step {
        bool isWanted = true;
        bool isListed = false;
    };

    Node* node = nullptr;
    Step start;
    Step update;
    Step lateUpdate;
    bool isEnabled = true;
    bool isCreated = false;
    bool isLive = false;
    unsigned routineEpoch = 0;
};

}  // namespace Engine
