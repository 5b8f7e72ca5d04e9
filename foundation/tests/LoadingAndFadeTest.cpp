/*
 * Exercises the loading spinner and the full-screen fade, which share one touch lock that disables
 * the UI cameras while it is held. UILoading::Show and UIFadeInOut::FadeIn take the lock; Hide,
 * the spinner's time limit and FadeOut release it. A fade covers the screen, sends its message to
 * the target, and waits for FadeOut before it removes itself. The overlay lives in the persistent
 * scene and so outlasts a scene load, while the spinner hangs under a camera and goes with its
 * scene. The static references uiLoading and _instance are how the tests see whether either is
 * present.
 */
#include "foundation/tests/UiSceneFixture.h"
#include "foundation/ui/UIGropupController.h"
#include "foundation/ui/UILoading.h"
#include "platform/base/Random.h"
#include "platform/time/Time.h"
#include "platform/ui/UiTestDriver.h"

#include <vector>

namespace game::testing {
namespace {

using LoadingTest = UiSceneFixture;

int LiveSpinners(platform::Engine& engine) {
    int count = 0;
    // Both scenes are searched, hidden objects included, so a spinner cannot be missed because of
    // where it was put or because it is off.
    for (platform::Scene* scene : {&engine.ActiveScene(), &engine.PersistentScene()}) {
        for (UILoading* spinner : scene->FindObjectsOfType<UILoading>(true)) {
            // Destruction is carried out later than it is requested, so a spinner that is on its
            // way out, by itself or with its object, no longer counts as live.
            count += spinner->IsDestroyRequested() || spinner->GetGameObject().IsDestroyRequested() ? 0 : 1;
        }
    }
    return count;
}

TEST_F(LoadingTest, ShowTwiceAndHideOnceLeavesNoSpinnerAndTouchUnlocked) {
    UILoading::Show();
    // The second Show keeps the existing spinner. If it made another, the single Hide below would
    // leave one turning with nobody to remove it.
    UILoading::Show();
    EXPECT_EQ(LiveSpinners(engine), 1);
    EXPECT_TRUE(UIFadeInOut::isTouchLock);
    EXPECT_FALSE(camera->Enabled());
    ASSERT_NE(UILoading::uiLoading.Get(), nullptr);
    // Hanging under the camera ties the spinner's life to the scene, which matters when a load
    // happens while it is up.
    EXPECT_EQ(UILoading::uiLoading->GetTransform().Parent(), &camera->GetTransform());

    UILoading::Hide();
    engine.RunFrame();

    EXPECT_EQ(LiveSpinners(engine), 0);
    EXPECT_FALSE(UIFadeInOut::isTouchLock);
    EXPECT_TRUE(camera->Enabled());
    UILoading::Hide();   // harmless without a spinner
    EXPECT_FALSE(UIFadeInOut::isTouchLock);
}

TEST_F(LoadingTest, TheSpinnerTakesOnTheCameraLayer) {
    camera->GetGameObject().SetLayer(5);
    UILoading::Show();
    ASSERT_NE(UILoading::uiLoading.Get(), nullptr);
    // The children do the drawing, so the layer has to reach them too. On a layer the camera does
    // not render, the spinner would be invisible.
    for (const platform::Transform* child : UILoading::uiLoading->GetTransform().Children()) {
        EXPECT_EQ(child->GetGameObject().Layer(), 5);
    }
}

TEST_F(LoadingTest, TheLimitRunsOnRealTimeEvenWithGameTimeStopped) {
    struct Case { float timeScale; const char* why; };
    for (const Case& c : {Case{1.0f, "running game"}, Case{0.0f, "paused game: a request that never answers"}}) {
        SCOPED_TRACE(c.why);
        platform::Time::SetTimeScale(c.timeScale);
        UILoading::Show();
        // The limit lies between 14.9 and 15.2 seconds. Nothing calls Hide here, so the spinner
        // has to remove itself and release the lock, even with a time scale of 0.
        engine.RunFor(14.9);
        EXPECT_EQ(LiveSpinners(engine), 1);
        EXPECT_TRUE(UIFadeInOut::isTouchLock);
        engine.RunFor(0.3);
        EXPECT_EQ(LiveSpinners(engine), 0);
        EXPECT_FALSE(UIFadeInOut::isTouchLock);
        EXPECT_TRUE(camera->Enabled());
    }
    platform::Time::SetTimeScale(1.0f);
}

TEST_F(LoadingTest, TheFillSweepsBackAndForthWithAPauseBetween) {
    UILoading::Show();
    UILoading& spinner = *UILoading::uiLoading;
    platform::Sprite& arc = *spinner.target;
    const bool invertedAtStart = arc.invert;
    engine.RunFor(0.72);   // one 0.7 s sweep from 1 to 0
    EXPECT_NEAR(arc.FillAmount(), 0.0f, 1e-4f);
    // After a sweep the spinner flips invert and swaps its start value, so from is now 0 and the
    // next sweep fills the arc again.
    EXPECT_NE(arc.invert, invertedAtStart);
    EXPECT_FLOAT_EQ(spinner.from, 0.0f);
    engine.RunFor(0.1);    // inside the 0.2 s pause
    EXPECT_NEAR(arc.FillAmount(), 0.0f, 1e-4f);
    // The second sweep runs from 0.9 seconds (0.7 of sweep and 0.2 of pause) to 1.6. The steps add
    // up to 0.72 + 0.1 + 0.8 = 1.62, just past its end.
    engine.RunFor(0.8);
    EXPECT_NEAR(arc.FillAmount(), 1.0f, 1e-4f);
}

// A scene with a UI root and its input camera, as every shipped scene has.
void BuildUiScene(platform::Scene& scene) {
    platform::GameObject& sceneRoot = scene.CreateObject("UI Root");
    sceneRoot.AddComponent<platform::UIRoot>();
    scene.CreateObject("Camera", &sceneRoot.GetTransform()).AddComponent<platform::UICamera>();
}

// Looks only in the active scene, so after a load this cannot return the old scene's camera. The
// result is null if the scene has none.
platform::UICamera* NewSceneCamera(platform::Engine& engine) {
    const std::vector<platform::UICamera*> cameras = engine.ActiveScene().FindObjectsOfType<platform::UICamera>(true);
    return cameras.empty() ? nullptr : cameras.front();
}

TEST_F(LoadingTest, ALockTakenBeforeASceneLoadHoldsForTheNewScenesCameras) {
    engine.Scenes().Add(2, "Lobby", BuildUiScene);
    // The cameras of the next scene do not exist yet, so the lock must be remembered and applied
    // to them when they arrive.
    UIFadeInOut::TouchLock(true);
    engine.LoadScene(2);
    engine.RunFrame();
    platform::UICamera* loaded = NewSceneCamera(engine);
    ASSERT_NE(loaded, nullptr);
    EXPECT_FALSE(loaded->Enabled()) << "the remembered lock reaches the new scene";
    UIFadeInOut::TouchLock(true);   // the new screen's opening lock changes nothing
    EXPECT_FALSE(loaded->Enabled());
    // One release is enough although the lock was requested twice, because the second request
    // found it already set.
    UIFadeInOut::TouchLock(false);
    EXPECT_TRUE(loaded->Enabled());
}

TEST_F(LoadingTest, ASpinnerTakenAwayByASceneLoadTakesItsLockWithIt) {
    engine.Scenes().Add(2, "Lobby", BuildUiScene);
    UILoading::Show();
    ASSERT_TRUE(UIFadeInOut::isTouchLock);
    // The spinner is destroyed with its parent camera and nobody calls Hide, so its end must
    // release the lock. Otherwise the new scene would start without input.
    engine.LoadScene(2);
    engine.RunFrame();
    EXPECT_FALSE(UIFadeInOut::isTouchLock);
    // The reference must read as empty after the load, or the next Show would take the dead
    // spinner for a live one.
    EXPECT_FALSE(UILoading::uiLoading);
    ASSERT_NE(NewSceneCamera(engine), nullptr);
    EXPECT_TRUE(NewSceneCamera(engine)->Enabled());
    UILoading::Show();   // and the next request gets its spinner
    EXPECT_EQ(LiveSpinners(engine), 1);
    EXPECT_TRUE(UIFadeInOut::isTouchLock);
}

TEST_F(LoadingTest, TouchLockIsOneFlagNotACount) {
    UIFadeInOut::TouchLock(true);
    UIFadeInOut::TouchLock(true);
    // A caller that unlocks also ends the lock of another caller, so nested lock and unlock pairs
    // do not add up.
    UIFadeInOut::TouchLock(false);
    EXPECT_FALSE(UIFadeInOut::isTouchLock);
    EXPECT_TRUE(camera->Enabled());
}

// A scene component that loads the next scene when the fade has covered the screen.
class Starter : public platform::Component {
public:
    int started = 0;

protected:
    // The fade reaches its target by message name, so this string must match the one passed to
    // FadeIn.
    void Awake() override { RegisterMessage("GameStart", [this] { ++started; }); }
};

struct FadeTest : UiSceneFixture {
    Starter* starter = nullptr;

    void SetUp() override {
        UiSceneFixture::SetUp();
        starter = &engine.ActiveScene().CreateObject("LobbyMain").AddComponent<Starter>();
    }
    void TearDown() override {
        // Reads _instance and not Instance(), since the latter would create an overlay just to
        // destroy it. A test may end in the middle of a fade, and the overlay must not carry over
        // into the next one.
        if (UIFadeInOut* overlay = UIFadeInOut::_instance.Get()) {
            platform::Object::DestroyImmediate(&overlay->GetGameObject());
        }
    }

    static std::vector<int> VisiblePictures(const UIFadeInOut& overlay) {
        std::vector<int> visible;
        for (std::size_t index = 0; index < overlay.loadingTexture.size(); ++index) {
            // Checks the whole parent chain, so a picture that is on under a hidden parent does
            // not count as visible.
            if (overlay.loadingTexture[index]->GetGameObject().ActiveInHierarchy()) {
                visible.push_back(static_cast<int>(index));
            }
        }
        return visible;
    }
};

TEST_F(FadeTest, TheShippedTemplatesBuildCompleteWithoutComplaint) {
    const platform::LogCapture log;
    UILoading::Show();
    UIFadeInOut* overlay = UIFadeInOut::Instance();
    // The streamed part is evaluated only if the expectation fails, and then there is at least one
    // line, so front() is not called on an empty list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
    ASSERT_NE(UILoading::uiLoading.Get(), nullptr);
    EXPECT_TRUE(UILoading::uiLoading->target);
    EXPECT_TRUE(UILoading::uiLoading->sweepOnStart);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->loadingTexture.size(), 5u);
    EXPECT_TRUE(overlay->back && overlay->logo && overlay->logoAnimation);
}

TEST_F(FadeTest, FadeInLocksTouchCoversTheScreenAndThenSendsTheMessage) {
    LobbyPopup::SetAcceptPopup("Start?", [] {});
    UIFadeInOut::FadeIn(&starter->GetGameObject(), "GameStart", 0.5f, 0.5f, true, true);
    UIFadeInOut* overlay = UIFadeInOut::_instance.Get();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(UIFadeInOut::isTouchLock);
    // The popup's button exists, but the lock has disabled the camera that would deliver the
    // press.
    EXPECT_FALSE(platform::UiTestDriver::PressButton("UI Root/Popup/Frame/Accept/Ok"));

    engine.RunFor(0.5);
    EXPECT_EQ(starter->started, 0);   // the backdrop is still coming up
    EXPECT_TRUE(engine.RunUntil([&] { return starter->started > 0; }, 2.0));
    EXPECT_EQ(starter->started, 1);
    // The message may start a scene load, so the backdrop must be fully opaque by the time it is
    // sent, or the change of scene would be seen.
    EXPECT_GE(overlay->back->Alpha(), 1.0f);
    EXPECT_EQ(&overlay->GetGameObject().GetScene(), &engine.PersistentScene());
}

TEST_F(FadeTest, InGameStyleShowsExactlyOneLoadingPicture) {
    // The picture is chosen at random, so several seeds are tried. Whichever index comes out, it
    // must be the one visible picture.
    for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE(seed);
        platform::Random::InitState(seed);
        UIFadeInOut::FadeIn(&starter->GetGameObject(), "GameStart", 0.5f, 0.5f, true, true);
        UIFadeInOut& overlay = *UIFadeInOut::_instance;
        ASSERT_EQ(overlay.loadingTexture.size(), 5u);
        EXPECT_EQ(VisiblePictures(overlay), (std::vector<int>{overlay.loadingTextureIndex}));
        EXPECT_FALSE(overlay.logo->ActiveSelf());
        EXPECT_EQ(overlay.back->GetComponent<platform::Widget>()->color, platform::Color::Black());
        // Without this the next seed would meet the overlay of the previous one, still in the
        // middle of its fade.
        platform::Object::DestroyImmediate(&overlay.GetGameObject());
    }
}

TEST_F(FadeTest, LogoStyleShowsTheLogoOnWhiteAndNoPicture) {
    // The last argument picks the style: false shows the logo on white, true a loading picture on
    // black.
    UIFadeInOut::FadeIn(&starter->GetGameObject(), "GameStart", 0.5f, 0.5f, true, false);
    UIFadeInOut& overlay = *UIFadeInOut::_instance;
    EXPECT_TRUE(VisiblePictures(overlay).empty());
    EXPECT_TRUE(overlay.logo->ActiveSelf());
    EXPECT_EQ(overlay.back->GetComponent<platform::Widget>()->color, platform::Color::White());
}

TEST_F(FadeTest, AFadeOutDuringTheFadeInUnlocksAtOnceAndWaitsForTheMessage) {
    UIFadeInOut::FadeIn(&starter->GetGameObject(), "GameStart", 0.5f, 0.5f, true, true);
    engine.RunFor(0.2);
    UIFadeInOut::FadeOut();

    EXPECT_FALSE(UIFadeInOut::isTouchLock);
    UIFadeInOut& overlay = *UIFadeInOut::_instance;
    // The request is stored and acted on once the message has gone out. Fading out at once would
    // uncover the screen before the target was told to go on.
    EXPECT_TRUE(overlay.isFadeOutTrigger);
    EXPECT_TRUE(overlay.back->IsFadeIn());   // the backdrop keeps coming up

    EXPECT_TRUE(engine.RunUntil([&] { return starter->started > 0; }, 2.0));
    EXPECT_TRUE(UIFadeInOut::_instance);     // the fade-out starts only now
    // No second FadeOut is called: the stored request alone must take the overlay away.
    EXPECT_TRUE(engine.RunUntil([] { return !UIFadeInOut::_instance; }, 2.0));
    EXPECT_EQ(starter->started, 1);
}

TEST_F(FadeTest, TheOverlaySurvivesTheSceneLoadAndFadesOutInTheNewScene) {
    engine.Scenes().Add(2, "Lobby", nullptr);
    engine.Scenes().Add(5, "Ingame", nullptr);
    UIFadeInOut::FadeIn(&starter->GetGameObject(), "GameStart", 0.5f, 0.5f, true, true);
    ASSERT_TRUE(engine.RunUntil([&] { return starter->started > 0; }, 2.0));
    engine.LoadScene(5);
    engine.RunFrame();
    // The old scene is gone together with the message target, and the overlay is still there to
    // cover the new one.
    ASSERT_TRUE(UIFadeInOut::_instance);
    UIFadeInOut::FadeOut();
    EXPECT_TRUE(engine.RunUntil([] { return !UIFadeInOut::_instance; }, 2.0));
    EXPECT_FALSE(UIFadeInOut::isTouchLock);
}

TEST_F(FadeTest, AFadeWhoseTargetWasDestroyedStillEnds) {
    UIFadeInOut::FadeIn(&starter->GetGameObject(), "GameStart", 0.5f, 0.5f, true, true);
    platform::Object::DestroyImmediate(&starter->GetGameObject());
    const platform::LogCapture log;

    // Nobody is left to call FadeOut, so the overlay has to end by itself. If it waited, the
    // screen would stay covered and locked.
    EXPECT_TRUE(engine.RunUntil([] { return !UIFadeInOut::_instance; }, 4.0));

    // The undelivered message is named in the log, which is the trace left of a target that has
    // gone.
    EXPECT_TRUE(log.Contains("GameStart"));
    EXPECT_FALSE(UIFadeInOut::isTouchLock);
    EXPECT_TRUE(camera->Enabled());
}

TEST_F(FadeTest, AFadeWithoutItsLogoAnimationSendsTheMessageAtOnce) {
    struct Case { float fadeinTime; bool isAnim; const char* why; };
    const Case cases[] = {
        {0.0f, true, "no fade-in time"}, {0.5f, false, "no animation"}, {0.0f, false, "neither"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        starter->started = 0;
        UIFadeInOut::FadeIn(&starter->GetGameObject(), "GameStart", c.fadeinTime, 0.5f, c.isAnim, true);
        // No frame has run since FadeIn, so the message was sent inside the call. Callers must be
        // ready for their handler to run before FadeIn returns.
        EXPECT_EQ(starter->started, 1);
        UIFadeInOut::FadeOut();   // the new scene's opening uncovers the screen
        EXPECT_FALSE(UIFadeInOut::isTouchLock);
        // The overlay must be gone before the next row starts its own fade.
        EXPECT_TRUE(engine.RunUntil([] { return !UIFadeInOut::_instance; }, 2.0));
        // Still 1 after the fade-out: the early message must not be followed by a second one when
        // the overlay finishes.
        EXPECT_EQ(starter->started, 1);
        EXPECT_TRUE(camera->Enabled());
    }
}

TEST_F(FadeTest, FadeOutWithoutAnOverlayOnlyUnlocksTouch) {
    UIFadeInOut::TouchLock(true);
    UIFadeInOut::FadeOut();
    EXPECT_FALSE(UIFadeInOut::isTouchLock);
    // FadeOut must not create an overlay just to fade it away, which would flash over an uncovered
    // screen.
    EXPECT_FALSE(UIFadeInOut::_instance);
}

TEST_F(FadeTest, GroupFaderRampsOnRealTimeAndSwitchesItsChildrenAndControls) {
    platform::GameObject& groupObject = engine.ActiveScene().CreateObject("Group", &root->GetTransform());
    groupObject.AddComponent<platform::Panel>().alpha = 0.0f;
    platform::Button& control = MakeButton("Play", groupObject, 0);
    UIGropupController& fader = groupObject.AddComponent<UIGropupController>();
    fader.alphaSelectableControll = true;
    fader.fadeInTime = 0.5f;
    fader.target = platform::Ref<platform::GameObject>(starter->GetGameObject());
    fader.function = "GameStart";
    engine.RunFrame();
    EXPECT_FALSE(control.GetGameObject().ActiveSelf());   // settled by the first frame
    EXPECT_FALSE(control.isEnabled);

    // From here on game time stands still, so progress in the alpha below can come only from real
    // time.
    platform::Time::SetTimeScale(0.0f);
    fader.FadeIn();
    engine.RunFrames(2);
    EXPECT_FLOAT_EQ(fader.Alpha(), 0.0f);
    engine.RunFor(0.3);
    EXPECT_GT(fader.Alpha(), 0.0f);
    // Children are switched on as soon as the alpha rises, but the button stays disabled until the
    // alpha reaches 1, so a half-visible control cannot be pressed.
    EXPECT_TRUE(control.GetGameObject().ActiveSelf());
    EXPECT_FALSE(control.isEnabled);
    // 0.3 + 0.3 seconds is past the fadeInTime of 0.5, so the ramp is complete and the target has
    // had its message once.
    engine.RunFor(0.3);
    EXPECT_FLOAT_EQ(fader.Alpha(), 1.0f);
    EXPECT_TRUE(control.isEnabled);
    EXPECT_EQ(starter->started, 1);
    platform::Time::SetTimeScale(1.0f);
}

}  // namespace
}  // namespace game::testing
