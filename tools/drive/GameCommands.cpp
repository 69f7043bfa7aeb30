#include "drive/Command.h"
#include "engine/base/Event.h"
#include "engine/base/Service.h"
#include "engine/platform/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

namespace Drive {
namespace {

using namespace Engine;

Value State(Session&, Arguments&) {
    Value::Fields fields;
    fields.emplace_back("timeScale", Time::Scale());
    fields.emplace_back("nodes", static_cast<int>(Scene::Current().Stage().Subtree().size()) - 1);
    fields.emplace_back("subscriptions", SubscriptionCount());
    fields.emplace_back("timers", Service<Scheduler>().Count());
    return fields;
}

}  // namespace

Commands GameCommands() {
    return {
        {"state", When::Running, State},
    };
}

}  // namespace Drive
