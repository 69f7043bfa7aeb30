/*
 * Commands that report on the screen, photograph it or switch its language. Most hand straight
 * over to the inspection functions, the view or the session.
 */
#include "drive/Command.h"
#include "drive/Inspection.h"
#include "drive/Target.h"
#include "engine/render/View.h"
#include "engine/scene/Scene.h"
#include "engine/text/Translations.h"

namespace Drive {
namespace {

using namespace Engine;

Value Text(Session&, Arguments& arguments) { return TextOf(GetTarget(arguments.Rest())); }

Value Shown(Session&, Arguments& arguments) {
    // Uses FindTarget, which can answer null, so a target that doesn't exist gives false like a
    // hidden one.
    const Node* node = FindTarget(arguments.Rest());
    return node && View::IsShown(*node);
}

Value Tree(Session&, Arguments& arguments) {
    // Without a target it starts at the scene's root.
    return DescribeTree(arguments.Count() == 0 ? Scene::Current().Root() : GetTarget(arguments.Rest()));
}

Value Layout(Session&, Arguments&) { return LayoutProblems(); }

Value Shot(Session& session, Arguments& arguments) {
    session.Photograph(arguments.Rest());
    return {};
}

Value Language(Session&, Arguments& arguments) {
    Translations::SetLanguage(arguments.Rest());
    return {};
}

}  // namespace

Commands ScreenCommands() {
    return {
        {"text TARGET", When::Running, Text},   {"shown TARGET", When::Running, Shown},
        {"tree [TARGET]", When::Running, Tree}, {"layout", When::Running, Layout},
        {"shot FILE", When::Running, Shot},     {"language NAME", When::Running, Language},
    };
}

}  // namespace Drive
