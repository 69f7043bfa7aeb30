#include "engine/platform/Content.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/text/Translations.h"
#include "support/GameTest.h"

namespace {

using namespace Engine;
using ContentTest = GameTest;

// "scenes/Main.xml" gives "Main".
std::string StemOf(const std::string& path) {
    const size_t start = path.rfind('/') + 1;
    return path.substr(start, path.rfind('.') - start);
}

// A mistake is logged, which fails the test, so that one run shows them all.
TEST_F(ContentTest, EverythingLoads) {
    Launch();
    // Building follows every reference. Under an inactive node nothing starts to run.
    Node& holder = Scene::Current().Root().AddChild("Holder");
    holder.SetActive(false);
    for (const std::string& name : Templates::Names()) {
        Guarded([&] { Instantiate(Templates::Get(name), holder); });
    }
    for (const std::string& path : Content::List("scenes", ".xml")) {
        Guarded([&] { Templates::GetScene(StemOf(path)); });
    }
    for (const std::string& path : Content::List("lang", ".json")) {
        const auto& languages = Translations::Languages();
        const auto language = std::ranges::find(languages, StemOf(path), &Language::code);
        ASSERT_NE(language, languages.end()) << path << " belongs to no language";
        Guarded([&] { Translations::SetLanguage(language->name); });
    }
}

}  // namespace
