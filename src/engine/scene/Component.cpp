/*
 * Takes a component through its creation, enable and disable steps, and hands its timed calls and
 * routines to the scheduler. `Refresh` compares the present activity with flags for what has
 * already run, so a repeated call runs no step again.
 */
#include "engine/scene/Component.h"

#include "engine/base/Service.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

namespace Engine {

void Component::SetEnabled(bool enabled) {
    isEnabled = enabled;
    // Before creation only the flag is kept; the first activation of the node reads it.
    if (isCreated) Refresh();
}

// A step may change the activity again, so each test looks at the present state.
void Component::Refresh() {
    // The flag is set before the call, so a change of activity inside `OnCreate` can come back
    // here without creating twice. A disabled component is created too.
    if (node->IsActiveInTree() && !std::exchange(isCreated, true)) Guarded([this] { OnCreate(); });
    if (!node->IsActiveInTree()) StopRoutines();

    const bool live = isEnabled && node->IsActiveInTree();
    // If a step above has already led to a nested `Refresh`, the flag is up to date and the outer
    // call stops here.
    if (std::exchange(isLive, live) == live) return;
    if (live) {
        Scene::Current().Enlist(*this);
        Guarded([this] { OnEnable(); });
    } else {
        Guarded([this] { OnDisable(); });
    }
}

Timer Component::After(float gameSeconds, Callback call) {
    return Schedule(*this, gameSeconds, TimeKind::Game, std::move(call));
}

Timer Component::AfterReal(float realSeconds, Callback call) {
    return Schedule(*this, realSeconds, TimeKind::Real, std::move(call));
}

void Component::Invoke(std::string_view name, float gameSeconds, Callback call) {
    if (!IsInvoking(name))
        Service<Scheduler>().Add(*this, gameSeconds, TimeKind::Game, std::move(call), name);
}

bool Component::IsInvoking(std::string_view name) const {
    return Service<Scheduler>().Named(*this, name).IsPending();
}

void Component::CancelInvoke(std::string_view name) { Service<Scheduler>().Named(*this, name).Cancel(); }

void Component::StartRoutine(Routine routine) {
    if (node->IsActiveInTree()) Service<Scheduler>().Start(*this, std::move(routine));
}

}  // namespace Engine
