#include "drive/Command.h"
#include "drive/Inspection.h"
#include "drive/Target.h"
#include "engine/render/View.h"
#include "engine/scene/Scene.h"

namespace Drive {
namespace {

using namespace Engine;

Value Shown(Session&, Arguments& arguments) {
    const Node* node = FindTarget(arguments.Rest());
    return node && View::IsShown(*node);
}

Value Tree(Session&, Arguments& arguments) {
    return DescribeTree(arguments.Count() == 0 ? Scene::Current().Root() : GetTarget(arguments.Rest()));
}

Value Shot(Session& session, Arguments& arguments) {
    session.Photograph(arguments.Rest());
    return {};
}

}  // namespace

Commands ScreenCommands() {
    return {
        {"shown TARGET", When::Running, Shown},
        {"tree [TARGET]", When::Running, Tree},
        {"shot FILE", When::Running, Shot},

    };
}

}  // namespace Drive
