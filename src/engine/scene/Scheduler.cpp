/*
 * Runs delayed calls and coroutines once their clock, game or real, reaches the due time. A Timer
 * holds just an id, which is looked up again at each use. Run goes through the calls first and the
 * routines second, and removes finished entries only after each pass, so indexes stay valid
 * meanwhile.
 */
#include "engine/scene/Scheduler.h"

#include "engine/base/Service.h"
#include "engine/platform/Time.h"

namespace Engine {
namespace {

double Now(TimeKind kind) { return kind == TimeKind::Game ? Time::Now() : Time::RealNow(); }

}  // namespace

Timer Schedule(const Object& owner, float seconds, TimeKind kind, Callback call) {
    return Service<Scheduler>().Add(owner, seconds, kind, std::move(call));
}

bool Timer::IsPending() const { return Service<Scheduler>().Find(id) != nullptr; }

void Timer::Cancel() {
    // Ends the call but leaves its entry for Run to remove.
    if (auto* call = Service<Scheduler>().Find(id)) call->life = {};
}

Scheduler::Due Scheduler::Due::In(float seconds, TimeKind kind) {
    return {Now(kind) + seconds, kind, Time::FrameCount()};
}

bool Scheduler::Due::IsReached() const {
    return Now(kind) + Time::kTolerance >= time && frame != Time::FrameCount();
}

Timer Scheduler::Add(const Object& owner, float seconds, TimeKind kind, Callback call,
                     std::string_view name) {
    calls.push_back({++lastId, owner, Due::In(seconds, kind), std::move(call), std::string(name)});
    return Timer(lastId);
}

Timer Scheduler::Named(const Object& owner, std::string_view name) const {
    for (const Call& call : calls) {
        if (call.life.IsOf(owner) && call.name == name) return Timer(call.id);
    }
    return {};
}

Scheduler::Call* Scheduler::Find(long id) {
    // Ids only grow and new calls go to the end, so the list is sorted by id and a binary search
    // works.
    const auto call = std::ranges::lower_bound(calls, id, {}, &Call::id);
    return call != calls.end() && call->id == id && !call->life.IsOver() ? &*call : nullptr;
}

void Scheduler::Start(Component& owner, Routine routine) {
    routines.push_back(std::make_unique<Running>(
        Running{std::move(routine), owner, owner, owner.routineEpoch, Due::In(0, TimeKind::Game)}));
    // Runs the routine up to its first wait right away. Running is held by pointer, so this
    // reference survives when the routine starts others and the list grows.
    Resume(*routines.back());
}

bool Scheduler::IsOver(const Running& running) {
    // The life is tested first, since the owner may be touched only while it exists. A changed
    // epoch ends the routines started under the old one.
    return running.life.IsOver() || running.owner.routineEpoch != running.epoch ||
           running.routine.handle.done();
}

void Scheduler::Resume(Running& running) {
    Wait& wait = running.routine.handle.promise().wait;
    while (true) {
        const bool carriesOver = wait.seconds > 0;
        running.routine.handle.resume();
        if (IsOver(running)) return;
        if (!carriesOver || wait.seconds <= 0 || wait.kind != running.due.kind) break;
        // Counts from the old due time, not from now. A wait due at 1.00 but resumed at 1.03,
        // followed by a wait of 0.1, comes due at 1.10. If the next wait were 0.02, it would be
        // over already and the loop would resume again at once.
        running.due.time += wait.seconds;
        if (!running.due.IsReached()) return;
    }
    running.due = Due::In(wait.seconds, wait.kind);
}

// By index, since what runs may add to both lists.
void Scheduler::Run() {
    for (size_t i = 0; i < calls.size(); ++i) {
        if (calls[i].life.IsOver() || !calls[i].due.IsReached()) continue;
        // Ended and moved out before it runs: the callback may add calls and reallocate the list,
        // and its own Timer no longer counts as pending.
        calls[i].life = {};
        const Callback run = std::move(calls[i].run);
        Guarded(run);
    }
    std::erase_if(calls, [](const Call& call) { return call.life.IsOver(); });

    for (size_t i = 0; i < routines.size(); ++i) {
        if (!IsOver(*routines[i]) && routines[i]->due.IsReached()) Resume(*routines[i]);
    }
    std::erase_if(routines, [](const auto& running) { return IsOver(*running); });
}

}  // namespace Engine
