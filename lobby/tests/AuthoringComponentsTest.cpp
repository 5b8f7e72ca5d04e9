/*
 * Checks the small authoring components by attaching each to an object in a bare engine, setting
 * its public fields and running frames by hand. Tools with a flag are run once with it clear and
 * once with it set where the idle case matters, so that the flag is shown to be the trigger. The
 * round's trigger volume is fed by direct calls, and the scene lookup and layout arithmetic are
 * tested as plain functions without an engine.
 */
#include "lobby/authoring/DeleteAnimation.h"
#include "lobby/authoring/Editor_TargetPoint.h"
#include "lobby/authoring/Gui_Layout.h"
#include "lobby/authoring/Manager.h"
#include "lobby/authoring/SceneMove.h"
#include "lobby/authoring/SetMaterial.h"
#include "lobby/authoring/SetSound.h"
#include "lobby/authoring/TestCamera.h"
#include "platform/anim/Animation.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneTable.h"
#include "platform/core/Screen.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/base/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/DraggableCamera.h"
#include "platform/ui/Label.h"
#include "platform/ui/Texture.h"

#include <gtest/gtest.h>

#include <string>

namespace game::testing {
namespace {

using platform::GameObject;
using platform::Vector2;
using platform::Vector3;

// GoogleTest builds a new fixture for each test, so every test here gets its own engine and an
// empty start. At 50 frames a second one frame stands for 0.02 s.
struct AuthoringTest : ::testing::Test {
    platform::Engine engine{platform::EngineSettings{.frameRate = 50.0f}};

    GameObject& Make(const std::string& name, GameObject* parent = nullptr) {
        return engine.ActiveScene().CreateObject(name, parent != nullptr ? &parent->GetTransform() : nullptr);
    }
    // A body of the given tag reaching the round's trigger volume.
    void Enter(Manager& round, const char* tag) {
        // The handler is called directly, so no physics step or overlap is needed. Each call makes
        // a new body, which lets a loop count as that many separate boxes.
        GameObject& body = Make(tag);
        body.SetTag(tag);
        round.OnTriggerEnter(body.AddComponent<platform::BoxCollider>());
    }
};

TEST_F(AuthoringTest, DeleteAnimationStripsClipPlayersBelowItOnceItsFlagIsSet) {
    // One player sits on the tool's own object and one on a child, so the count must go from 2 to
    // none: the tool strips its own object as well as those below.
    GameObject& root = Make("Root");
    root.AddComponent<platform::Animation>();
    Make("Child", &root).AddComponent<platform::Animation>();
    DeleteAnimation& tool = root.AddComponent<DeleteAnimation>();
    engine.RunFrame();
    EXPECT_EQ(root.GetComponentsInChildren<platform::Animation>(true).size(), 2u) << "nothing while the flag is clear";
    tool.setMaterial = true;
    engine.RunFrame();
    EXPECT_TRUE(root.GetComponentsInChildren<platform::Animation>(true).empty());
    // The tool clears its own flag, which makes setting it a request for a single run.
    EXPECT_FALSE(tool.setMaterial);
}

TEST_F(AuthoringTest, SetMaterialGivesEveryRendererBelowTheMaterial) {
    GameObject& root = Make("Root");
    const platform::MeshRenderer& own = root.AddComponent<platform::MeshRenderer>();
    const platform::MeshRenderer& below = Make("Child", &root).AddComponent<platform::MeshRenderer>();
    SetMaterial& tool = root.AddComponent<SetMaterial>();
    // The comparisons below are between shared pointers, so they hold only if both renderers were
    // given this very material and not a copy. Apply is called directly, without the flag or a
    // frame.
    tool.targetMaterial = std::make_shared<platform::Material>();
    tool.Apply();
    EXPECT_EQ(own.SharedMaterial(), tool.targetMaterial);
    EXPECT_EQ(below.SharedMaterial(), tool.targetMaterial);
}

TEST_F(AuthoringTest, SetMaterialLeavesWithItsObjectOnceItsFlagIsSet) {
    GameObject& root = Make("Root");
    SetMaterial& tool = root.AddComponent<SetMaterial>();
    // A Ref turns false when its object is destroyed, which a plain pointer or reference could not
    // show. After the second frame neither root nor tool may be used.
    const platform::Ref<GameObject> alive(root);
    engine.RunFrame();
    EXPECT_TRUE(alive) << "nothing while the flag is clear";
    tool.setMaterial = true;
    engine.RunFrame();
    EXPECT_FALSE(alive) << "its work done, the tool's object goes";
}

TEST_F(AuthoringTest, SetSoundAddsAClickSoundToEveryButtonBelow) {
    GameObject& root = Make("Root");
    platform::Button& button = Make("Button", &root).AddComponent<platform::Button>();
    SetSound& tool = root.AddComponent<SetSound>();
    tool.targetSound = "UI_charget";
    tool.setSound = true;
    // Counted relative to what the button already has, so the test does not depend on a new button
    // starting with no listeners.
    const int before = button.onClick.Count();
    engine.RunFrame();
    EXPECT_EQ(button.onClick.Count(), before + 1);
    EXPECT_FALSE(tool.setSound);
}

TEST_F(AuthoringTest, TargetPointKeepsItsOffsetFromTheTarget) {
    GameObject& target = Make("Target");
    Editor_TargetPoint& follower = Make("Follower").AddComponent<Editor_TargetPoint>();
    follower.target = platform::Ref<platform::Transform>(&target.GetTransform());
    follower.offset = Vector3(0, 2, -3);
    // Moved after the offset is set, so the follower must work from the target's current place:
    // (5, 0, 1) + (0, 2, -3) = (5, 2, -2).
    target.GetTransform().SetPosition(Vector3(5, 0, 1));
    engine.RunFrame();
    EXPECT_EQ(follower.GetTransform().Position(), Vector3(5, 2, -2));
}

TEST_F(AuthoringTest, MoreThanFifteenBoxesClearTheRound) {
    Manager& round = Make("Manager").AddComponent<Manager>();
    GameObject& clear = Make("Clear");
    GameObject& fail = Make("Fail");
    // Both panels start hidden, so finding one active later proves that the round itself opened
    // it.
    clear.SetActive(false);
    fail.SetActive(false);
    round.ClearGUI = platform::Ref<GameObject>(clear);
    round.FailGUI = platform::Ref<GameObject>(fail);
    // Enters exactly kClearCount boxes to stand on the limit; the next box is the one that crosses
    // it.
    for (int box = 0; box < Manager::kClearCount; ++box) {
        Enter(round, "Box");
    }
    EXPECT_FALSE(round.End) << "fifteen is not yet more than fifteen";
    Enter(round, "Box");
    EXPECT_TRUE(round.End);
    EXPECT_TRUE(clear.ActiveSelf());
    // Five frames at 50 a second would add about 0.1 s to a running clock, enough for the exact
    // comparison to fail if it went on.
    const float timeAtEnd = round._time;
    engine.RunFrames(5);
    EXPECT_EQ(round._time, timeAtEnd) << "the clock stops with the round";
    Enter(round, "Player");
    EXPECT_FALSE(fail.ActiveSelf()) << "an ended round cannot fail";
}

TEST_F(AuthoringTest, ThePlayerReachingTheVolumeFailsTheRound) {
    // ClearGUI is left unset here, so the failing path must manage without it.
    Manager& round = Make("Manager").AddComponent<Manager>();
    GameObject& fail = Make("Fail");
    fail.SetActive(false);
    round.FailGUI = platform::Ref<GameObject>(fail);
    platform::Label& time = Make("Time").AddComponent<platform::Label>();
    round.Text_time = platform::Ref<platform::Label>(&time);
    engine.RunFrames(2);
    // Only a positive time and some label text are asked for, which leaves the label's format and
    // the first frame's exact step open.
    EXPECT_GT(round._time, 0.0f);
    EXPECT_FALSE(time.Text().empty());
    Enter(round, "Player");
    EXPECT_TRUE(round.End);
    EXPECT_TRUE(fail.ActiveSelf());
}

TEST(SceneMoveTest, FindsTheBuildIndexOfASceneByName) {
    platform::SceneTable scenes;
    // The indices have gaps, so a lookup that returned the position in the table (0 or 1) would
    // fail. A name that is not there gives an empty optional, not a number.
    scenes.Add(2, "Lobby", nullptr);
    scenes.Add(5, "Ingame", nullptr);
    EXPECT_EQ(SceneMove::BuildIndexOf(scenes, "Ingame"), 5);
    EXPECT_EQ(SceneMove::BuildIndexOf(scenes, "Lobby"), 2);
    EXPECT_EQ(SceneMove::BuildIndexOf(scenes, "Nowhere"), std::nullopt);
}

struct LayoutCase {
    Gui_Layout::positionType position;
    Vector2             text;
    Vector2             picture;
};

// Needs no engine: both functions are static and get the screen, margin and picture size as
// arguments.
class GuiLayoutPositions : public ::testing::TestWithParam<LayoutCase> {};

// A 1280 x 720 screen, margins 10 and 20, a picture of 100 x 50.
TEST_P(GuiLayoutPositions, PlaceTextAndPictureAsTheLegacyLayoutDid) {
    const LayoutCase& c = GetParam();
    const Vector2 screen(1280, 720), margin(10, 20), picture(100, 50);
    EXPECT_EQ(Gui_Layout::TextOffset(c.position, screen, margin), c.text) << static_cast<int>(c.position);
    EXPECT_EQ(Gui_Layout::PictureOrigin(c.position, screen, margin, picture), c.picture) << static_cast<int>(c.position);
}

using P = Gui_Layout::positionType;
// Heights count upwards from the bottom edge. TopRight text is 1280 - 10 = 1270 across and 720 -
// 20 = 700 up; its picture gives up its own size too, 1270 - 100 = 1170 and 700 - 50 = 650. Middle
// adds the margins to the centre: text 640 + 10 = 650 and 360 + 20 = 380, picture 590 + 10 = 600
// and 335 + 20 = 355. Two texts differ from that pattern and must stay so: TopMiddle subtracts the
// margin, 640 - 10 = 630, and MiddleLeft uses the bare half height, 360.
INSTANTIATE_TEST_SUITE_P(Cases, GuiLayoutPositions,
                         ::testing::Values(LayoutCase{P::TopLeft, {10, 700}, {10, 650}},
                                           LayoutCase{P::TopMiddle, {630, 700}, {600, 650}},
                                           LayoutCase{P::TopRight, {1270, 700}, {1170, 650}},
                                           LayoutCase{P::MiddleLeft, {10, 360}, {10, 355}},
                                           LayoutCase{P::Middle, {650, 380}, {600, 355}},
                                           LayoutCase{P::MiddleRight, {1270, 380}, {1170, 355}},
                                           LayoutCase{P::BottomLeft, {10, 20}, {10, 20}},
                                           LayoutCase{P::BottomMiddle, {650, 20}, {600, 20}},
                                           LayoutCase{P::BottomRight, {1270, 20}, {1170, 20}}));

TEST_F(AuthoringTest, GuiLayoutPlacesItsPictureOnceWhenCreated) {
    platform::Screen::SetSize(1280, 720);
    GameObject& root = Make("Layout");
    // Kept inactive while the layout is added and its position chosen, because the placing happens
    // once, when the object first becomes active. A field set later would come too late.
    root.SetActive(false);
    platform::Texture& picture = Make("Picture", &root).AddComponent<platform::Texture>();
    picture.SetDimensions(100, 50);
    Gui_Layout& layout = root.AddComponent<Gui_Layout>();
    layout._positionType = P::BottomLeft;
    root.SetActive(true);
    // Local positions count from the screen's centre, so the bottom left corner is (-640, -360).
    // Adding half of the 100 x 50 picture gives its centre, (-590, -335).
    EXPECT_EQ(picture.GetTransform().LocalPosition(), Vector3(-640 + 50, -360 + 25, 0)) << "centre of the inset";
    EXPECT_EQ(layout._guiWidth, 100.0f);
    EXPECT_EQ(layout.screenX, 1280);
}

// A and S scroll a list camera by its wheel factor plus or minus a tenth; the factor is logged.
TEST_F(AuthoringTest, TestCameraScrollsItsListCameraFromTheKeyboard) {
    auto scripted = std::make_unique<platform::ScriptedInputSource>();
    // The engine takes ownership below; this reference stays good because the source lives as long
    // as the input system.
    platform::ScriptedInputSource& input = *scripted;
    engine.AddSystem(std::make_unique<platform::InputSystem>(std::move(scripted)));
    GameObject& cameraObject = Make("ListCamera");
    platform::DraggableCamera& list = cameraObject.AddComponent<platform::DraggableCamera>();
    // Movement across is scaled to nothing, so only the height has to be watched.
    list.scale = Vector2(0, 1);
    list.scrollWheelFactor = 0.5f;
    Make("Tester").AddComponent<TestCamera>().draggableCamera = platform::Ref<platform::DraggableCamera>(list);
    const auto height = [&cameraObject] { return cameraObject.GetTransform().LocalPosition().y; };

    // Capturing starts just before the first frame, in which the tester logs the factor.
    const platform::LogCapture log;
    engine.RunFrame();
    EXPECT_TRUE(log.Contains("0.5"));
    EXPECT_EQ(height(), 0.0f) << "nothing without a key";

    struct Press {
        platform::Key   key;
        float           steps;
    };
    float expected = 0.0f;
    for (const Press press : {Press{platform::Key::A, 0.5f + TestCamera::kStep}, Press{platform::Key::S, 0.5f - TestCamera::kStep}}) {
        input.TapKey(press.key);
        engine.RunFrame();
        // The factor counts twice: once in the tester's step and once in the camera's own
        // scrolling. With a step of a tenth, A moves 0.6 * 0.5 = 0.3 wheel units and S a further
        // 0.4 * 0.5 = 0.2. Both are upward, so the expected height accumulates over the two
        // presses.
        expected += press.steps * list.scrollWheelFactor * platform::DraggableCamera::kWheelUnits;
        EXPECT_NEAR(height(), expected, 1e-3f);
    }
}

}  // namespace
}  // namespace game::testing
