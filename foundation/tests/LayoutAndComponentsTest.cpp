/*
 * Builds small scenes on top of UiSceneFixture, steps the engine by frames or seconds, and reads
 * back what the UI components wrote into roots, anchors, labels, widgets and transforms. The
 * layout tests go through LayoutFixerTest, which supplies the static callbacks
 * UIRootLobbyController asks about the device and the sticks, and then creates the controller over
 * three roots. Callbacks have to be set before the scene is made, since the first layout depends
 * on them. The remaining tests use the plain fixture and cover one component or UIHelper function
 * at a time.
 */
#include "foundation/tests/UiSceneFixture.h"
#include "foundation/ui/AutoDeactive.h"
#include "foundation/ui/BillboardController.h"
#include "foundation/ui/UIHelper.h"
#include "foundation/ui/UILabelGroupControl.h"
#include "foundation/ui/UIObjectRotate.h"
#include "foundation/ui/UIRootLobbyController.h"
#include "foundation/ui/UITargetPosition.h"
#include "foundation/ui/WidgetAnimation.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/ui/Label.h"
#include "platform/ui/TweenPosition.h"
#include "platform/time/Time.h"
#include "platform/ui/UiTestDriver.h"

namespace game::testing {
namespace {

// The pointers in roots are borrowed from the active scene, which owns the objects. MakeScene
// appends to the list, so a test that calls it more than once must clear the list first.
struct LayoutFixerTest : UiSceneFixture {
    std::vector<platform::UIRoot*> roots;
    UIRootLobbyController* fixer = nullptr;
    int stickResets = 0;

    void SetUp() override {
        UiSceneFixture::SetUp();
        // An empty device callback means an ordinary device. Tests that need a notched or foldable
        // one assign a lambda before calling MakeScene.
        UIRootLobbyController::isiPhoneXDevice = nullptr;
        UIRootLobbyController::isGalaxyfoldable = nullptr;
        // As if the sticks were on the third root: the others have none to re-centre.
        UIRootLobbyController::resetTwinSticks = [this](platform::GameObject& root) {
            // Counting by name makes one layout pass over the three roots add 1 instead of 3, so
            // stickResets can be read as a number of passes.
            stickResets += root.Name() == "Root2" ? 1 : 0;
        };
    }
    // The callbacks are static and outlive the fixture, and the stick lambda captures this, so
    // leaving it set would let a later test call into a destroyed object.
    void TearDown() override {
        UIRootLobbyController::isiPhoneXDevice = nullptr;
        UIRootLobbyController::isGalaxyfoldable = nullptr;
        UIRootLobbyController::resetTwinSticks = nullptr;
    }

    // Three roots set to fit width in the scene, and the fixer over them, created on this screen.
    void MakeScene(int width, int height) {
        platform::Screen::SetSize(width, height);
        platform::GameObject& holder = engine.ActiveScene().CreateObject("Fixer");
        // The holder stays inactive while uiRoot is filled. On an active object the controller
        // acts as soon as it is added, and with an empty list it would collect the scene's roots
        // itself.
        holder.SetActive(false);
        fixer = &holder.AddComponent<UIRootLobbyController>();
        for (int index = 0; index < 3; ++index) {
            platform::UIRoot& root = engine.ActiveScene().CreateObject("Root" + std::to_string(index)).AddComponent<platform::UIRoot>();
            // Starting from fit width makes a switch to fit height visible, and a layout that
            // leaves the roots alone can be told apart from one that changes them.
            root.fitWidth = true;
            root.fitHeight = false;
            roots.push_back(&root);
            fixer->uiRoot.emplace_back(root);
        }
        holder.SetActive(true);
    }

    // This is not the negation of AllFitWidth: both are false when the roots disagree, and both
    // are true when roots is empty, because all_of accepts an empty range.
    bool AllFitHeight() const {
        return std::all_of(roots.begin(), roots.end(), [](const platform::UIRoot* r) { return r->fitHeight && !r->fitWidth; });
    }
    bool AllFitWidth() const {
        return std::all_of(roots.begin(), roots.end(), [](const platform::UIRoot* r) { return r->fitWidth && !r->fitHeight; });
    }
};

TEST_F(LayoutFixerTest, AspectRatioIsCutToThreeDecimals) {
    struct Case { int width; int height; float aspect; bool wide; const char* why; };
    // 1920 / 1080 is 1.7777..., which is cut to 1.777 where rounding would give 1.778. Together
    // with the 1779 x 1000 row this pins kWideAspect to at least 1.777 and below 1.779, so plain
    // 16:9 does not count as wide.
    const Case cases[] = {
        {1920, 1080, 1.777f, false, "exactly 16:9 is not wider than 16:9"},
        {1280, 720, 1.777f, false, "16:9 again"},
        {2160, 1080, 2.0f, true, "18:9"},
        {2340, 1080, 2.166f, true, "19.5:9"},
        {1779, 1000, 1.779f, true, "just wider"},
        {1024, 768, 1.333f, false, "4:3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const float aspect = UIRootLobbyController::AspectRatio(c.width, c.height);
        EXPECT_FLOAT_EQ(aspect, c.aspect);
        EXPECT_EQ(aspect > UIRootLobbyController::kWideAspect, c.wide);
    }
}

TEST_F(LayoutFixerTest, A16By9ScreenKeepsTheScenesFitMode) {
    MakeScene(1920, 1080);
    engine.RunFrame();
    EXPECT_TRUE(AllFitWidth());
    // defaultWidth holds the screen width of the latest layout, which is recorded even when the
    // fit mode stays as the scene set it.
    EXPECT_EQ(fixer->defaultWidth, 1920.0f);
}

TEST_F(LayoutFixerTest, AWideScreenFitsEveryRootToTheHeight) {
    MakeScene(2160, 1080);
    engine.RunFrame();
    EXPECT_TRUE(AllFitHeight());
}

TEST_F(LayoutFixerTest, ANotchedDeviceFitsHeightAndMovesItsEdgeAnchorsInward) {
    UIRootLobbyController::isiPhoneXDevice = [] { return true; };
    // 1280 x 720 is 16:9 and would keep fit width, so the switch to height below can come only
    // from the device callback.
    MakeScene(1280, 720);
    auto anchor = [&](const char* name) -> platform::UIAnchor& {
        return engine.ActiveScene().CreateObject(name).AddComponent<platform::UIAnchor>();
    };
    platform::UIAnchor& topLeft = anchor("TL");
    platform::UIAnchor& right = anchor("R");
    platform::UIAnchor& bottom = anchor("B");
    // The anchors are listed after the controller is active but before the first frame, so this
    // also requires that the offsets are applied no earlier than that frame.
    fixer->topLeft.emplace_back(topLeft);
    fixer->Right.emplace_back(right);
    fixer->bottom.emplace_back(bottom);
    engine.RunFrame();
    EXPECT_TRUE(AllFitHeight());
    // Offsets point towards the screen's middle: the left edge moves by +100, the right by -100
    // and the bottom up by 40. The top left anchor keeps its y at 0.
    EXPECT_EQ(topLeft.pixelOffset, platform::Vector2(100, 0));
    EXPECT_EQ(right.pixelOffset, platform::Vector2(-100, 0));
    EXPECT_EQ(bottom.pixelOffset, platform::Vector2(0, 40));
}

TEST_F(LayoutFixerTest, AFoldableLaysOutAgainWithinAPhysicsStepOfUnfolding) {
    UIRootLobbyController::isGalaxyfoldable = [] { return true; };
    MakeScene(2310, 1100);   // folded: 2.1
    engine.RunFrame();
    EXPECT_TRUE(AllFitHeight());
    // A foldable re-centres the sticks on its very first layout, so later checks count from this
    // value.
    const int resetsAtStart = stickResets;
    EXPECT_EQ(resetsAtStart, 1);   // the sticks, once

    platform::Screen::SetSize(1210, 1100);   // unfolded: 1.1
    // No focus change or explicit call is made here: 0.02 seconds of running time must be enough
    // for the controller to notice the new size by itself.
    engine.RunFor(0.02);
    EXPECT_TRUE(AllFitWidth());
    EXPECT_EQ(stickResets, resetsAtStart + 1);
    EXPECT_EQ(fixer->defaultWidth, 1210.0f);

    // The size has not changed since the last layout, yet gaining focus re-centres the sticks once
    // more.
    engine.SendApplicationFocus(true);
    EXPECT_EQ(stickResets, resetsAtStart + 2);
}

TEST_F(LayoutFixerTest, AWindowThePlayerResizesLaysOutAgainAndTheSticksRecentre) {
    struct Case { bool resizable; bool relayout; const char* why; };
    const Case cases[] = {
        {true, true, "a desktop window"},
        {false, false, "a phone that is no foldable keeps its layout"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        platform::Screen::SetResizable(c.resizable);
        // The roots of the previous row stay in the scene. Emptying the list keeps the AllFit
        // helpers on the three roots made for this row.
        roots.clear();
        stickResets = 0;
        MakeScene(1280, 720);
        engine.RunFrame();
        ASSERT_TRUE(AllFitWidth());
        platform::Screen::SetSize(2160, 1080);
        engine.RunFrame();
        EXPECT_EQ(AllFitHeight(), c.relayout);
        // The count includes the first layout of this row. On a device that is no foldable that
        // pass leaves the sticks alone, so the resizable row ends at 1 and the fixed one at 0.
        EXPECT_EQ(stickResets, c.relayout ? 1 : 0);
        platform::Time::SetTimeScale(0.0f);   // a stopped game follows too
        platform::Screen::SetSize(1280, 960);
        engine.RunFrame();
        // Both rows end at fit width for different reasons: 1280 / 960 is 1.333 and not wide, so
        // the window is laid out back to width, while the phone has not left it.
        EXPECT_TRUE(AllFitWidth());
        // The phone still reports 720 from its first layout, which shows that neither resize
        // reached it.
        EXPECT_EQ(fixer->defaultHeight, c.relayout ? 960.0f : 720.0f);
        platform::Time::SetTimeScale(1.0f);
        // Removes this row's controller so that the next row has just its own reacting to the
        // screen.
        platform::Object::DestroyImmediate(&fixer->GetGameObject());
    }
    // The flag belongs to the screen and not to the scene, so it is put back for the tests that
    // follow.
    platform::Screen::SetResizable(false);
}

TEST_F(LayoutFixerTest, WithNoRootsListedItTakesEveryRootOfItsSceneHiddenOnesToo) {
    platform::UIRoot& shown = engine.ActiveScene().CreateObject("Hud").AddComponent<platform::UIRoot>();
    platform::GameObject& hiddenObject = engine.ActiveScene().CreateObject("Result");
    platform::UIRoot& hidden = hiddenObject.AddComponent<platform::UIRoot>();
    hiddenObject.SetActive(false);
    // The object is already active, so the controller collects the roots during AddComponent and
    // the list can be read without running a frame.
    UIRootLobbyController& fixerOnRoot = shown.GetGameObject().AddComponent<UIRootLobbyController>();
    std::vector<const platform::UIRoot*> taken;
    for (const platform::Ref<platform::UIRoot>& held : fixerOnRoot.uiRoot) {
        taken.push_back(held.Get());
    }
    // Comparing vectors checks the order too: the fixture's own root comes first, then the others
    // as they were created. The hidden one must be present, or a result screen opened later would
    // keep the wrong fit.
    EXPECT_EQ(taken, (std::vector<const platform::UIRoot*>{root->GetComponent<platform::UIRoot>(), &shown, &hidden}));
}

TEST_F(LayoutFixerTest, RelayoutSwitchesOnTheAnchorsUnderEachRoot) {
    MakeScene(1280, 720);
    platform::GameObject& corner = engine.ActiveScene().CreateObject("Corner", &roots[0]->GetTransform());
    platform::UIAnchor& anchor = corner.AddComponent<platform::UIAnchor>();
    engine.RunFrame();
    // The anchor is switched off once the first frame has run, so after a size change it would
    // keep its old place unless the relayout enables it again.
    EXPECT_FALSE(anchor.Enabled());
    fixer->OnResetScreen();
    EXPECT_TRUE(anchor.Enabled());
}

using SmallComponentsTest = UiSceneFixture;

TEST_F(SmallComponentsTest, LabelGroupWritesEveryLabelAndSizesOnlyTheFirst) {
    platform::GameObject& counter = engine.ActiveScene().CreateObject("Gold", &root->GetTransform());
    // The group gathers its labels when it becomes active, so both children and mMaxLine are put
    // in place while the object is still off.
    counter.SetActive(false);
    platform::Label& text = Child("Text", counter).AddComponent<platform::Label>();
    platform::Label& shadow = Child("Shadow", counter).AddComponent<platform::Label>();
    // ClampContent is neither of the two modes the group assigns to the first label, so a write to
    // the second label's mode would show up below.
    shadow.SetOverflow(platform::Label::Overflow::ClampContent);
    UILabelGroupControl& group = counter.AddComponent<UILabelGroupControl>();
    group.mMaxLine = 6;
    counter.SetActive(true);
    ASSERT_EQ(group.labels.size(), 2u);

    struct Case { const char* value; platform::Label::Overflow first; const char* why; };
    // The limit itself counts as too long: with mMaxLine at 6, five characters let the label grow
    // freely and six make it shrink its text.
    for (const Case& c : {Case{"12345", platform::Label::Overflow::ResizeFreely, "shorter than 6"},
                          Case{"123456", platform::Label::Overflow::ShrinkContent, "6 or more"}}) {
        SCOPED_TRACE(c.why);
        group.SetText(c.value);
        EXPECT_EQ(group.text(), c.value);
        EXPECT_EQ(text.Text(), c.value);
        EXPECT_EQ(shadow.Text(), c.value);
        EXPECT_EQ(text.OverflowMethod(), c.first);
        EXPECT_EQ(shadow.OverflowMethod(), platform::Label::Overflow::ClampContent);
    }
}

TEST_F(SmallComponentsTest, LabelGroupWithoutLabelsStoresTheText) {
    // With no label below it the group has no first label to size, so SetText must cope with an
    // empty list and still remember the value.
    UILabelGroupControl& group = engine.ActiveScene().CreateObject("Empty").AddComponent<UILabelGroupControl>();
    group.SetText("100");
    EXPECT_EQ(group.text(), "100");
}

TEST_F(SmallComponentsTest, DraggingOverTheRotatorTurnsTheModelAgainstTheDrag) {
    platform::GameObject& model = engine.ActiveScene().CreateObject("Model");
    platform::GameObject& pad = engine.ActiveScene().CreateObject("Pad", &root->GetTransform());
    pad.AddComponent<platform::Widget>().SetDimensions(400, 400);
    pad.AddComponent<platform::BoxCollider2D>();
    UIObjectRotate& rotate = pad.AddComponent<UIObjectRotate>();
    rotate.m_TargetTransform = platform::Ref<platform::Transform>(model.GetTransform());
    // The pointer moves 10 pixels below, which is past this threshold of 5, so the movement counts
    // as a drag and not as a click.
    camera->touchDragThreshold = 5;

    platform::UiTestDriver::PointerDown(platform::Vector2(640, 360));
    // Moving 10 pixels to the right turns the model by -300 degrees, which is 30 degrees a pixel
    // against the direction of the drag.
    platform::UiTestDriver::PointerMove(platform::Vector2(650, 360));
    platform::UiTestDriver::PointerUp(platform::Vector2(650, 360));

    // -300 degrees about up is +60 as Euler angles.
    EXPECT_NEAR(model.GetTransform().LocalEulerAngles().y, 60.0f, 1e-3f);
}

TEST_F(SmallComponentsTest, AutoDeactiveSwitchesOffAfterItsDelayAndNeverWithZero) {
    platform::GameObject& flash = engine.ActiveScene().CreateObject("Flash");
    // The delay starts when the object is switched on, so delayTime has to be set while it is
    // still off.
    flash.SetActive(false);
    flash.AddComponent<AutoDeactive>().delayTime = 0.5f;
    platform::GameObject& steady = engine.ActiveScene().CreateObject("Steady");
    // delayTime keeps its default here, which is the zero case: the object must still be on after
    // the whole run.
    steady.AddComponent<AutoDeactive>();

    flash.SetActive(true);
    engine.RunFor(0.4);
    EXPECT_TRUE(flash.ActiveSelf());
    // 0.4 + 0.2 is 0.6 seconds since the switch-on, past the delay of 0.5, while the check before
    // it at 0.4 was still short of it.
    engine.RunFor(0.2);
    EXPECT_FALSE(flash.ActiveSelf());
    flash.SetActive(true);   // each switch-on starts the delay again
    engine.RunFor(0.6);
    EXPECT_FALSE(flash.ActiveSelf());
    EXPECT_TRUE(steady.ActiveSelf());
}

TEST_F(SmallComponentsTest, TargetPositionKeepsTheFirstFramesOffsetWhileTheTargetLives) {
    platform::GameObject& player = engine.ActiveScene().CreateObject("Player");
    player.GetTransform().SetPosition(platform::Vector3(1, 0, 1));
    platform::GameObject& effect = engine.ActiveScene().CreateObject("LevelUp");
    effect.GetTransform().SetPosition(platform::Vector3(1, 2, 1));
    effect.AddComponent<UITargetPosition>().target = platform::Ref<platform::Transform>(player.GetTransform());
    // This frame fixes the offset, (1, 2, 1) - (1, 0, 1) = (0, 2, 0), so it must run before the
    // player moves. The next frame then gives (5, 0, -3) + (0, 2, 0) = (5, 2, -3).
    engine.RunFrame();
    player.GetTransform().SetPosition(platform::Vector3(5, 0, -3));
    engine.RunFrame();
    EXPECT_EQ(effect.GetTransform().Position(), platform::Vector3(5, 2, -3));
    // Once the target is gone the effect stays at its last position. It must neither jump to the
    // origin nor read the destroyed transform.
    platform::Object::DestroyImmediate(&player);
    engine.RunFrame();
    EXPECT_EQ(effect.GetTransform().Position(), platform::Vector3(5, 2, -3));
}

TEST_F(SmallComponentsTest, WidgetAnimationWritesItsFieldsIntoTheWidget) {
    platform::GameObject& object = engine.ActiveScene().CreateObject("Blink", &root->GetTransform());
    platform::Widget& widget = object.AddComponent<platform::Widget>();
    widget.color = platform::Color(1, 0, 0, 0.5f);
    WidgetAnimation& animation = object.AddComponent<WidgetAnimation>();
    // The component takes over the widget's values as it is added, without a frame. Otherwise its
    // first write would replace the widget's colour with defaults.
    EXPECT_EQ(animation.color, widget.color);
    EXPECT_FLOAT_EQ(animation.alpha, 0.5f);
    animation.color = platform::Color::Green();
    animation.alpha = 0.25f;
    engine.RunFrame();
    // The separate alpha field wins over the one inside color: Green has an alpha of 1, and the
    // widget ends with 0.25.
    EXPECT_EQ(widget.color, platform::Color(0, 1, 0, 0.25f));
}

TEST_F(SmallComponentsTest, BillboardFacesTheMainCameraWithinItsPlane) {
    platform::GameObject& cameraObject = engine.ActiveScene().CreateObject("Main Camera");
    // The billboard looks for the main camera by this tag, so the object's name alone would not be
    // enough.
    cameraObject.SetTag("MainCamera");
    cameraObject.AddComponent<platform::Camera>();
    cameraObject.GetTransform().SetPosition(platform::Vector3(0, 10, -10));
    platform::GameObject& enemy = engine.ActiveScene().CreateObject("Enemy");
    platform::GameObject& bar = engine.ActiveScene().CreateObject("HpBar", &enemy.GetTransform());
    bar.AddComponent<BillboardController>().billboardType = BillboardController::BillboardType::Horizontality;
    engine.RunFrame();
    // The bar stands at the origin, so the direction to the camera is (0, 10, -10). Normalised,
    // that gives 0.7071 for y and -0.7071 for z.
    const platform::Vector3 facing = bar.GetTransform().Forward();
    EXPECT_NEAR(facing.x, 0.0f, 1e-4f);   // x of the direction dropped
    EXPECT_NEAR(facing.y, std::sqrt(0.5f), 1e-4f);
    EXPECT_NEAR(facing.z, -std::sqrt(0.5f), 1e-4f);
}

TEST_F(SmallComponentsTest, ResetForwardTweenerRestartsTweensOfTheObjectAndOptionallyItsChildren) {
    platform::GameObject& notice = engine.ActiveScene().CreateObject("Notice");
    platform::GameObject& inner = Child("Inner", notice);
    for (platform::GameObject* object : {&notice, &inner}) {
        platform::TweenPosition& tween = platform::TweenPosition::Begin(*object, 0.2f, platform::Vector3(10, 0, 0));
        tween.from = platform::Vector3::Zero();
    }
    // 0.5 seconds is longer than the 0.2 second tweens, so both objects rest at (10, 0, 0) before
    // the restart.
    engine.RunFor(0.5);
    UIHelper::ResetForwardTweener(&notice, false);
    // No frame runs between the call and this check, so the restart itself must write the start
    // value. Otherwise the object would show its end position for one more frame.
    EXPECT_EQ(notice.GetTransform().LocalPosition(), platform::Vector3::Zero());
    EXPECT_EQ(inner.GetTransform().LocalPosition(), platform::Vector3(10, 0, 0));
    UIHelper::ResetForwardTweener(&notice, true);
    EXPECT_EQ(inner.GetTransform().LocalPosition(), platform::Vector3::Zero());
    engine.RunFor(0.5);
    EXPECT_EQ(inner.GetTransform().LocalPosition(), platform::Vector3(10, 0, 0));
    // A null object is accepted and ignored, and the test passes by getting past this call.
    UIHelper::ResetForwardTweener(nullptr, true);
}

TEST_F(SmallComponentsTest, AddOnClickEventReplacesTheGivenHandler) {
    struct Shop : platform::Component {
        std::vector<int> tiles;
        void Awake() override {
            // The argument must arrive as an int exactly, because any_cast throws for another
            // type.
            RegisterMessage("ClickItem", [this](const platform::MessageArg& arg) { tiles.push_back(std::any_cast<int>(arg)); });
        }
    };
    Shop& shop = engine.ActiveScene().CreateObject("Shop").AddComponent<Shop>();
    platform::Button& tile = MakeButton("Tile", *root, 300);
    const platform::UIEvent::HandlerId first = UIHelper::AddOnClickEvent(&shop, &tile, "ClickItem", 1);
    // Passing the first handler's id removes that handler before the new one is added. Without it
    // a press would record both 1 and 2, as happens when a reused tile is set up again.
    UIHelper::AddOnClickEvent(&shop, &tile, "ClickItem", 2, first);
    EXPECT_TRUE(platform::UiTestDriver::PressButton("UI Root/Tile"));
    EXPECT_EQ(shop.tiles, (std::vector<int>{2}));
}

TEST_F(SmallComponentsTest, AWorldPointReachesTheBattleUiThroughTheBattleCamerasView) {
    platform::GameObject& battle = engine.ActiveScene().CreateObject("BattleCamera");
    battle.SetTag(std::string(UIHelper::kBattleBackCameraTag));
    battle.GetTransform().SetPosition(platform::Vector3(0, 20, 0));
    // With forward as the up direction, world +z points to the top of the screen and +x to the
    // right, which the cases below rely on.
    battle.GetTransform().LookAt(platform::Vector3(0, 0, 0), platform::Vector3::Forward());   // straight down
    battle.AddComponent<platform::Camera>();
    // Both cameras are found by tag, so the fixture's own UI camera takes the role of the battle
    // UI camera here.
    camera->GetGameObject().SetTag(std::string(UIHelper::kBattleUiCameraTag));

    struct Case { platform::Vector3 world; float uiX; float uiY; const char* why; };
    // The camera is 20 units up and sees 30 degrees to either side of its axis vertically, so the
    // top edge lies at 20 * tan(30) = 11.547 units. That distance maps to 360 UI units, half of
    // the 720 height, and to the same 360 when measured to the right.
    const float halfHeight = 20.0f * std::tan(30.0f * platform::Mathf::kDeg2Rad);   // ground units at the screen's edge
    for (const Case& c : {Case{{0, 0, 0}, 0, 0, "under the camera: screen centre"},
                          Case{{0, 0, halfHeight}, 0, 360, "top edge of the view"},
                          Case{{halfHeight, 0, 0}, 360, 0, "to the right: 360 UI units at 720 high"}}) {
        SCOPED_TRACE(c.why);
        const platform::Vector3 onUi = UIHelper::GetPositionToUIViewPort(c.world);
        EXPECT_NEAR(onUi.x, c.uiX, 1e-2f);
        EXPECT_NEAR(onUi.y, c.uiY, 1e-2f);
    }
}

TEST_F(SmallComponentsTest, WithoutTheBattleCamerasThePointComesBackUnchanged) {
    const platform::LogCapture log;
    // Neither tagged camera exists in this scene, so the input is handed back and the log says
    // why. A caller therefore gets a world position and not a UI one.
    EXPECT_EQ(UIHelper::GetPositionToUIViewPort(platform::Vector3(1, 2, 3)), platform::Vector3(1, 2, 3));
    EXPECT_TRUE(log.Contains("battle camera"));
}

TEST_F(SmallComponentsTest, ColorPercentFromBinaryDividesEachChannel) {
    // 51 / 255 is 0.2. The division has to be done in floating point, since an integer one would
    // turn 51 into 0.
    EXPECT_EQ(UIHelper::ColorPercentFromBinary(255, 0, 51, 255), platform::Color(1, 0, 0.2f, 1));
}

}  // namespace
}  // namespace game::testing
