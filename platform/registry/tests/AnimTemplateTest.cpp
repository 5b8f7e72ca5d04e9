/*
 * Spawns Animator and Animation components from JSON templates and checks what they load, log and
 * play. The tests write controller or clip files through the fixture first, then spawn an object
 * that refers to them by name or path. Playback is checked by stopping scaled time and running
 * frames, so that only components on unscaled time can advance. Faulty references are expected to
 * leave a usable component and a log line.
 */
#include "platform/registry/tests/TemplateFixture.h"

#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorControllerRegistry.h"
#include "platform/base/Log.h"

namespace platform {
namespace {

// Idle is the default although Walk is listed first, so a loader that simply took the first state
// would be caught.
constexpr const char* kWalker = R"({
  "parameters": [{"name": "Move", "type": "Int"}],
  "defaultState": "Idle",
  "states": [{"name": "Walk", "length": 1.0, "loop": true}, {"name": "Idle", "length": 2.0, "loop": true}],
  "transitions": [{"from": "Idle", "to": "Walk", "conditions": [{"parameter": "Move", "mode": "Greater", "threshold": 0}]}]
})";

// The template gives the bare name Walker, while the file lies under Animator/.
TEST_F(TemplateFixture, AnimatorFindsItsControllerByNameInTheAnimatorFolderAndPlaysItsDefaultState) {
    Write("Animator/Walker", kWalker);
    GameObject* object = Spawn(R"([{"type": "Animator", "controller": "Walker", "speed": 2, "updateMode": "UnscaledTime"}])");
    ASSERT_NE(object, nullptr);
    Animator& animator = *object->GetComponent<Animator>();
    ASSERT_NE(animator.Controller(), nullptr);
    EXPECT_EQ(animator.Controller()->Name(), "Walker");
    EXPECT_FLOAT_EQ(animator.Speed(), 2.0f);
    EXPECT_EQ(animator.UpdateMode(), AnimatorUpdateMode::UnscaledTime);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle")) << "the default state, not the first one";

    // With the time scale at zero, progress can only come from unscaled time. Five frames make 0.5
    // s, doubled by the speed to 1.0 s, which is 0.5 of the 2.0 s Idle state.
    Time::SetTimeScale(0.0f);
    engine.RunFrames(5);
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f)
        << "unscaled time at double speed: 0.5 s of real time is half of the 2 s state";
    // The transition asks for Move greater than 0, so 1 meets it, and a single frame is enough to
    // enter Walk.
    animator.SetInteger("Move", 1);
    engine.RunFrame();
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Walk"));

    GameObject* second = Spawn(R"([{"type": "Animator", "controller": "Walker"}])", "Test/Second");
    ASSERT_NE(second, nullptr);
    // Compares pointers, not names: both animators must hold the same controller object.
    EXPECT_EQ(second->GetComponent<Animator>()->Controller(), animator.Controller()) << "parsed once, shared";
}

// Each row spawns an Animator with one kind of bad controller reference. The component must still
// be created, with a null controller and a message containing the row's text.
TEST_F(TemplateFixture, AnimatorControllerProblemsAreLoggedAndLeaveNoController) {
    struct Case {
        const char* why;
        const char* file;       // written to Animator/Broken when set
        const char* fields;
        const char* logged;
    };
    const Case cases[] = {
        {"no such controller", nullptr, R"("controller": "Nobody")", "Animator controller 'Nobody' not found"},
        {"a controller that does not parse", "{states", R"("controller": "Broken")", "Animator controller 'Broken'"},
        {"a name that leaves the folder", nullptr, R"("controller": "../Table/Weapon")", "refused"},
        {"not a text", nullptr, R"("controller": 3)", "'controller' should be a text"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.why);
        // Only the parse case needs a file; its text breaks off after an opening brace and is not
        // valid JSON.
        if (row.file != nullptr) {
            Write("Animator/Broken", row.file);
        }
        LogCapture log;
        GameObject* object = Spawn(std::string(R"([{"type": "Animator", )") + row.fields + "}]");
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->GetComponent<Animator>()->Controller(), nullptr);
        EXPECT_TRUE(log.Contains(row.logged));
        // An Animator without a controller must also get through an update.
        engine.RunFrame();
    }
}

// Show and Hide are mirror images, alpha rising from 0 to 1 and falling from 1 to 0, and the third
// path has no file.
TEST_F(TemplateFixture, AnimationLoadsItsClipsByPathAndPlaysTheDefaultAutomatically) {
    Write("Animation/UI/Show", R"({"name": "Show", "length": 1.0, "curves": [{"property": "alpha", "keys": [[0, 0], [1, 1]]}]})");
    Write("Animation/UI/Hide", R"({"name": "Hide", "length": 1.0, "curves": [{"property": "alpha", "keys": [[0, 1], [1, 0]]}]})");
    LogCapture log;
    GameObject* object = Spawn(R"([{"type": "Animation", "clips": ["Animation/UI/Show", "Animation/UI/Hide", "Animation/UI/Gone"],
                                     "defaultClip": "Hide", "wrapMode": "ClampForever", "useUnscaledTime": true}])");
    ASSERT_NE(object, nullptr);
    Animation& animation = *object->GetComponent<Animation>();
    // The missing clip is logged and skipped, so two of the three paths count and the others still
    // load.
    EXPECT_EQ(animation.GetClipCount(), 2);
    EXPECT_TRUE(log.Contains("clip 'Animation/UI/Gone' not found"));
    EXPECT_EQ(animation.GetWrapMode(), WrapMode::ClampForever);
    EXPECT_TRUE(animation.UseUnscaledTime());

    Time::SetTimeScale(0.0f);
    engine.RunFrames(5);
    // Half-way through, Show and Hide both give an alpha of 0.5, so the value alone could not tell
    // which clip runs; the name check does.
    EXPECT_TRUE(animation.IsPlaying("Hide"));
    EXPECT_NEAR(animation.GetValue("alpha"), 0.5f, 1e-4f) << "half-way through Hide on unscaled time";

    // No default clip is named and automatic play is off, so nothing may start even after frames
    // have run.
    GameObject* still = Spawn(R"([{"type": "Animation", "clips": ["Animation/UI/Show"], "playAutomatically": false}])",
                              "Test/Still");
    ASSERT_NE(still, nullptr);
    engine.RunFrames(2);
    EXPECT_FALSE(still->GetComponent<Animation>()->IsPlaying());
}

}  // namespace
}  // namespace platform
