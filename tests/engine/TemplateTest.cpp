/*
 * Writes two template files, loads one that builds on the other, and checks the resulting nodes or
 * the error. Frame supplies a titled Head with a Sign, and each test passes its own XML for
 * Ui/Test. Sign has one field of each tested kind: text, a whole number and a reference to a node.
 */
#include "engine/scene/Template.h"

#include "engine/base/ContentError.h"
#include "engine/scene/Binder.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;

struct Sign : Component {
    void Bind(Binder& bind) override {
        bind.Field("text", text);
        bind.Field("count", count);
        bind.Field("post", post);
    }

    std::string text;
    int count = 0;
    Ref<Node> post;
};

class TemplateTest : public EngineTest {
protected:
    // Can be called repeatedly in one test: the registry is emptied before Sign is added, and the
    // relaunch comes after the files are written, so that Get reads the new ones.
    const Template& Load(const std::string& xml) {
        folder.Write("templates/Frame.xml", R"(<Node size="10"><Param name="title"/>
            <Node name="Head"><Sign text="[$title]" count="1" post=".."/></Node></Node>)");
        folder.Write("templates/Ui/Test.xml", xml);
        registry = {};
        registry.Add<Sign>();
        options.contentFolder = folder.Path();
        Relaunch();
        return Templates::Get("Ui/Test");
    }
};

TEST_F(TemplateTest, BuildsOnAnother) {
    const Template& source = Load(R"(<Node use="Frame" title="Hello">
        <Node path="Head"><Sign count="2"/><Node name="Row$number" repeat="2"/></Node></Node>)");
    Node& node = Instantiate(source, Stage());
    const Sign& sign = node.At<Sign>("Head");
    // Neither template names its root, so it takes the last part of "Ui/Test".
    EXPECT_EQ(node.name, "Test");
    EXPECT_EQ(node.Size(), (Vec2{10, 10}));
    EXPECT_EQ(sign.text, "[Hello]");
    // The patch on Head changes the count alone; the text and post written in Frame remain.
    EXPECT_EQ(sign.count, 2);
    EXPECT_EQ(sign.post, &node);
    // The repeat numbers its rows from 1, and "~" finds Row2 below Head without the full path.
    EXPECT_EQ(node.At("~Row2").Path(), "/Test/Head/Row2");
}

TEST_F(TemplateTest, MistakesNameTheirFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"<Sing/>", "no component \"Sing\""},
        {"<Sign post='.' txt='a'/>", "has no field \"txt\""},
        {"<Sign post='.' count='many'/>", "\"many\" is not a whole number"},
        {"<Sign post='Nowhere'/>", "no node \"Nowhere\""},
        {"<Sign/>", "needs \"post\""},
        {"<Node colour='red'/>", "not an attribute"},
        {"<Node use='Frame'/>", "Frame needs \"title\""},
        {"<Node use='Ui/Test'/>", "in a circle"},
        {"<Node path='Nowhere'/>", "to change"},
        {"<Node name=oops/>", "attribute"},
    };
    for (const auto& [line, problem] : cases) {
        try {
            const Template& broken = Load(std::string("<Node>\n") + line + "\n</Node>");
            // Part of the test because a mistake may show either on loading or on building; both
            // must give the same kind of error.
            Instantiate(broken, Stage());
            ADD_FAILURE() << line;
        } catch (const ContentError& error) {
            const std::string message = error.what();
            EXPECT_TRUE(message.starts_with("content/templates/Ui/Test.xml:2: ")) << message;
            EXPECT_NE(message.find(problem), message.npos) << message;
            // A failed build must leave nothing behind on the stage.
            EXPECT_EQ(Stage().ChildCount(), 0);
        }
    }
}

}  // namespace
