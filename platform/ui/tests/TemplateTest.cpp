/*
 * Builds UI objects from JSON templates and checks the resulting components. Each test writes a
 * template into a temporary folder, has Resources load it by its path without the extension,
 * instantiates it under the fixture's root, and then reads the components back or presses them.
 * SetUp must register the component types and point Resources at the folder before a template is
 * loaded. Receiver closes the loop for messages: it sits on a template's root and records what the
 * buttons and toggles below it send.
 */
#include "platform/assets/ComponentRegistry.h"
#include "platform/assets/Instantiate.h"
#include "platform/assets/Resources.h"
#include "platform/base/Log.h"
#include "platform/ui/Label.h"
#include "platform/ui/RegisterUiComponents.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIModelMount.h"
#include "platform/ui/UiTestDriver.h"
#include "platform/ui/tests/UiFixture.h"

#include <filesystem>
#include <fstream>

namespace platform::testing {
namespace {

namespace fs = std::filesystem;

// Stands in for a screen's script and keeps the messages in arrival order, so a test can compare
// the whole sequence at once.
class Receiver : public Component {
public:
    std::vector<std::string> heard;

protected:
    // Registering in Awake means the handlers are in place once Instantiate has returned, before a
    // test presses anything.
    void Awake() override {
        RegisterMessage("ClickShop", [this] { heard.push_back("ClickShop"); });
        RegisterMessage("ClickListTap", [this](const MessageArg& arg) {
            // The pointer form of any_cast gives null for an argument of another type instead of
            // throwing. Such an argument, like an empty reference, is recorded as "?" so the
            // comparison in the test fails readably.
            const auto* toggle = std::any_cast<Ref<GameObject>>(&arg);
            heard.push_back("ClickListTap " + (toggle != nullptr && *toggle ? (*toggle)->Name() : std::string("?")));
        });
    }
};

struct UiTemplateTest : UiFixture {
    fs::path folder;

    void SetUp() override {
        UiFixture::SetUp();
        RegisterUiComponents();
        ComponentRegistry::Register<Receiver>("Receiver");
        // getenv gives null when the variable is unset, and the system's temporary folder is used
        // then. The process id in the folder name keeps test processes running at the same time
        // out of each other's files.
        const char* base = std::getenv("GAME_TEST_TMP");
        folder = fs::path(base != nullptr ? base : fs::temp_directory_path().string()) /
                 ("ui-templates-" + std::to_string(::getpid()));
        // An ofstream does not create missing folders, so UI has to exist before a test writes its
        // template there.
        fs::create_directories(folder / "UI");
        Resources::SetRoot(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
};

TEST_F(UiTemplateTest, AuthoredWidgetsReadTheirFieldsAndButtonsSendTheirMessages) {
    // The stream is a temporary: it is flushed and closed at the end of this statement, so the
    // file is complete when LoadPrefab reads it.
    std::ofstream(folder / "UI" / "Shop.json") << R"({
        "name": "Shop", "components": [{"type": "Receiver"}],
        "children": [
          {"name": "Title", "components": [{"type": "Label", "text": "[ffcc00]Shop[-]", "overflow": "ResizeFreely",
                                            "fontSize": 20, "pivot": "TopLeft", "color": "#ff0000"}]},
          {"name": "Open", "components": [{"type": "Sprite", "spriteName": "UI_BTN", "spriteType": "Sliced", "width": 80,
                                           "height": 40, "depth": 3},
                                          {"type": "BoxCollider2D"},
                                          {"type": "Button", "onClick": [{"target": {"ref": ""}, "message": "ClickShop"}]}]},
          {"name": "Gun", "position": [0, -100, 0],
           "components": [{"type": "Sprite", "width": 80, "height": 40}, {"type": "BoxCollider2D"},
                          {"type": "Toggle", "group": 1,
                           "onChange": [{"target": {"ref": ""}, "message": "ClickListTap", "arg": {"ref": "Gun"}}]}]}
        ]})";
    const PrefabRef prefab = Resources::LoadPrefab("UI/Shop");
    ASSERT_TRUE(prefab);
    GameObject* shop = Instantiate(*prefab, &root->GetTransform());
    ASSERT_NE(shop, nullptr);

    const Label* title = shop->GetTransform().Find("Title")->GetGameObject().GetComponent<Label>();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->ProcessedText(), "Shop");
    EXPECT_EQ(title->OverflowMethod(), Label::Overflow::ResizeFreely);
    EXPECT_EQ(title->pivot, Pivot::TopLeft);
    // Four printed characters at 10 units each for font size 20. The colour tags take no width,
    // and ResizeFreely sets the width from the text.
    EXPECT_EQ(title->width, 40);
    EXPECT_EQ(title->color, Color::Red());

    EXPECT_TRUE(UiTestDriver::PressButton("UI Root/Shop/Open"));
    // Gun lies 100 units below Open and both are 40 high, so they span y -120..-80 and -20..20 and
    // neither covers the other.
    EXPECT_TRUE(UiTestDriver::Click("UI Root/Shop/Gun"));
    EXPECT_EQ(shop->GetComponent<Receiver>()->heard, (std::vector<std::string>{"ClickShop", "ClickListTap Gun"}));
}

TEST_F(UiTemplateTest, BadFieldsAreLoggedAndKeepTheirDefaults) {
    std::ofstream(folder / "UI" / "Broken.json") << R"({
        "name": "Broken",
        "components": [{"type": "Sprite", "spriteType": "Round"},
                       {"type": "Label", "overflow": "Sideways", "fontSize": "big"},
                       {"type": "Button", "onClick": [{"message": "Nowhere"}, 5]}]})";
    // The capture has to exist before Instantiate, as the bad fields are reported while the
    // components are being built.
    const LogCapture log;
    GameObject* broken = Instantiate(*Resources::LoadPrefab("UI/Broken"), &root->GetTransform());
    ASSERT_NE(broken, nullptr);
    EXPECT_EQ(broken->GetComponent<Label>()->OverflowMethod(), Label::Overflow::ShrinkContent);
    EXPECT_EQ(broken->GetComponent<Label>()->fontSize, 20);
    // Neither entry becomes a handler: the first names no target and the second is a number where
    // an object is expected.
    EXPECT_TRUE(broken->GetComponent<Button>()->onClick.Empty());
    EXPECT_EQ(broken->GetComponent<Sprite>()->type, Sprite::Type::Simple);
    EXPECT_TRUE(log.Contains("Sideways"));
    EXPECT_TRUE(log.Contains("Round"));
}

TEST_F(UiTemplateTest, ModelMountShowsItsTargetOrElseItself) {
    std::ofstream(folder / "UI" / "Tile.json") << R"({
        "name": "Tile",
        "children": [
          {"name": "Mount", "components": [{"type": "UIModelMount", "target": {"ref": "Mount/Model"}, "width": 120,
                                            "height": 90, "viewAngles": [0, 180, 0], "fieldOfView": 400}],
           "children": [{"name": "Model"}]},
          {"name": "Bare", "components": [{"type": "UIModelMount", "margin": -1}]}
        ]})";
    GameObject* tile = Instantiate(*Resources::LoadPrefab("UI/Tile"), &root->GetTransform());
    ASSERT_NE(tile, nullptr);
    const UIModelMount* mount = tile->GetTransform().Find("Mount")->GetGameObject().GetComponent<UIModelMount>();
    ASSERT_NE(mount, nullptr);
    // The reference path starts at the template's root, Tile, and not at the object that holds the
    // component. Comparing addresses shows it is the very child of this instance.
    EXPECT_EQ(&mount->Target(), tile->GetTransform().Find("Mount/Model"));
    EXPECT_EQ(mount->width, 120);
    EXPECT_EQ(mount->viewAngles, Vector3(0, 180, 0));
    // The template asks for 400 and gets the upper limit.
    EXPECT_FLOAT_EQ(mount->fieldOfView, 170.0f) << "kept to a usable lens";
    const UIModelMount* bare = tile->GetTransform().Find("Bare")->GetGameObject().GetComponent<UIModelMount>();
    // Without a target the mount falls back to its own transform, so Target() can return a
    // reference in both cases.
    EXPECT_EQ(&bare->Target(), &bare->GetTransform());
    // The authored margin of -1 is raised to zero.
    EXPECT_FLOAT_EQ(bare->margin, 0.0f);
}

}  // namespace
}  // namespace platform::testing
