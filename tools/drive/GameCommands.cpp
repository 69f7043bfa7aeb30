#include "core/audio/Audio.h"
#include "drive/Command.h"
#include "engine/base/Enum.h"
#include "engine/base/Event.h"
#include "engine/base/Service.h"
#include "engine/motion/Tweens.h"
#include "engine/platform/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "ui/shell/MenuManager.h"

namespace Drive {
namespace {

using namespace Engine;

Value State(Session&, Arguments&) {
    Value::Fields fields;
    fields.emplace_back("timeScale", Time::Scale());
    const auto menu = Ui::MenuManager::Instance();
    fields.emplace_back("openDialogs", menu ? menu->OpenDetailCount() : 0);
    fields.emplace_back("nodes", static_cast<int>(Scene::Current().Stage().Subtree().size()) - 1);
    fields.emplace_back("tweens", Tweens::Count());
    fields.emplace_back("subscriptions", SubscriptionCount());
    fields.emplace_back("timers", Service<Scheduler>().Count());
    return fields;
}

Value Sounds(Session&, Arguments&) {
    Value::List names;
    for (const auto type : Audio::TakePlayed()) names.emplace_back(EnumName(type));
    return names;
}

}  // namespace

Commands GameCommands() {
    return {
        {"state", When::Running, State},
        {"sounds", When::Running, Sounds},
    };
}

}  // namespace Drive
