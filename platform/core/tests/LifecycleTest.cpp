/*
 * Checks when the engine calls the hooks of a component and when destroyed things really go. A
 * Recorder writes each hook it receives into a journal owned by the fixture, and tests compare
 * that journal, or count its entries, after a known number of frames. Clearing the journal after
 * the setup leaves only the hooks of the step under test. Frame time and fixed step are equal,
 * which makes the expected lists exact.
 */
#include "platform/core/Engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

using Journal = std::vector<std::string>;

class Recorder : public Component {
public:
    Recorder(Journal& journal, std::string label) : journal(journal), label(std::move(label)) {}

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }

private:
    void Note(const char* hook) { journal.push_back(label + ":" + hook); }

    // A reference, not a copy: several recorders can share one journal, which keeps the order
    // between them, and it must still exist when OnDestroy runs.
    Journal& journal;
    std::string label;
};

struct LifecycleTest : ::testing::Test {
    Journal journal;  // outlives the engine, whose shutdown still reports OnDestroy
    // 50 frames a second against a 0.02 s fixed step: exactly one fixed step per frame.
    Engine engine{EngineSettings{.frameRate = 50.0f, .fixedDeltaTime = 0.02f}};
};

TEST_F(LifecycleTest, FirstFrameRunsHooksInFrameOrder) {
    GameObject& object = engine.ActiveScene().CreateObject("A");
    object.AddComponent<Recorder>(journal, "A");
    // Awake and OnEnable run inside AddComponent, before any frame; Start waits for the first
    // frame and comes ahead of its fixed step.
    EXPECT_EQ(journal, (Journal{"A:Awake", "A:OnEnable"}));
    journal.clear();

    engine.RunFrame();
    EXPECT_EQ(journal, (Journal{"A:Start", "A:FixedUpdate", "A:Update", "A:LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectDefersAwakeUntilActivated) {
    GameObject& object = engine.ActiveScene().CreateObject("A");
    object.SetActive(false);
    object.AddComponent<Recorder>(journal, "A");
    engine.RunFrame();
    EXPECT_TRUE(journal.empty());

    // Runs the held-back Awake and OnEnable at once, without waiting for a frame.
    object.SetActive(true);
    EXPECT_EQ(journal, (Journal{"A:Awake", "A:OnEnable"}));
}

TEST_F(LifecycleTest, DeactivatingParentDisablesChildrenAndReactivationDoesNotAwakeAgain) {
    Scene& scene = engine.ActiveScene();
    GameObject& parent = scene.CreateObject("P");
    GameObject& child = scene.CreateObject("C", &parent.GetTransform());
    child.AddComponent<Recorder>(journal, "C");
    journal.clear();

    parent.SetActive(false);
    // ActiveSelf is the child's own flag and stays true; ActiveInHierarchy also depends on the
    // objects above it.
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_TRUE(child.ActiveSelf());
    parent.SetActive(true);
    EXPECT_EQ(journal, (Journal{"C:OnDisable", "C:OnEnable"}));
}

TEST_F(LifecycleTest, DisabledComponentSkipsUpdateAndStartWaitsForEnable) {
    GameObject& object = engine.ActiveScene().CreateObject("A");
    Recorder& recorder = object.AddComponent<Recorder>(journal, "A");
    // Disabled before its first frame, so Start is still owed and comes in the first frame after
    // enabling.
    recorder.SetEnabled(false);
    journal.clear();
    engine.RunFrame();
    EXPECT_TRUE(journal.empty());

    recorder.SetEnabled(true);
    engine.RunFrame();
    EXPECT_EQ(journal, (Journal{"A:OnEnable", "A:Start", "A:FixedUpdate", "A:Update", "A:LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndTakesChildren) {
    Scene& scene = engine.ActiveScene();
    GameObject& parent = scene.CreateObject("P");
    GameObject& child = scene.CreateObject("C", &parent.GetTransform());
    child.AddComponent<Recorder>(journal, "C");
    const Ref<GameObject> parentRef(parent);
    const Ref<GameObject> childRef(child);
    // One frame up front gets Start out of the way, so it is missing from the list below.
    engine.RunFrame();
    journal.clear();

    Object::Destroy(&parent);
    EXPECT_TRUE(parentRef);          // still there until the frame ends
    // IsAlive turns false as soon as destruction is requested, while the conversion to bool waits
    // until the object is gone.
    EXPECT_FALSE(parentRef.IsAlive());
    engine.RunFrame();
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    // The child still gets its whole last frame before it is disabled and destroyed along with its
    // parent.
    EXPECT_EQ(journal, (Journal{"C:FixedUpdate", "C:Update", "C:LateUpdate", "C:OnDisable", "C:OnDestroy"}));
    EXPECT_EQ(scene.ObjectCount(), 0u);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForGameTime) {
    GameObject& object = engine.ActiveScene().CreateObject("A");
    const Ref<GameObject> ref(object);
    Object::Destroy(&object, 0.5f);
    engine.RunFrames(20);  // 0.4 s
    EXPECT_TRUE(ref);
    // 26 frames make 0.52 s. That is one more than the 25 that add up to 0.5 s, which leaves room
    // for float rounding.
    engine.RunFrames(6);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DestroyedComponentLeavesItsObject) {
    GameObject& object = engine.ActiveScene().CreateObject("A");
    Recorder& recorder = object.AddComponent<Recorder>(journal, "A");
    const Ref<Recorder> ref(recorder);
    Object::Destroy(&recorder);
    engine.RunFrame();
    EXPECT_FALSE(ref);
    EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
    // Destroying a component takes that component alone; the object and its Transform stay.
    EXPECT_NE(object.GetComponent<Transform>(), nullptr);
}

TEST_F(LifecycleTest, FixedStepsFollowScaledTime) {
    GameObject& object = engine.ActiveScene().CreateObject("A");
    object.AddComponent<Recorder>(journal, "A");
    engine.RunFrame();
    auto fixedCount = [&] { return std::count(journal.begin(), journal.end(), "A:FixedUpdate"); };

    journal.clear();
    // At scale 0 no game time passes, so no fixed step falls due although frames still run.
    Time::SetTimeScale(0.0f);
    engine.RunFrames(10);
    EXPECT_EQ(fixedCount(), 0);

    journal.clear();
    Time::SetTimeScale(2.0f);
    engine.RunFrames(10);
    // Ten frames of 0.02 s at scale 2 are 0.4 s of game time, which holds 20 steps of 0.02 s.
    EXPECT_EQ(fixedCount(), 20);
}

TEST_F(LifecycleTest, ApplicationPauseReachesActiveComponents) {
    GameObject& object = engine.ActiveScene().CreateObject("A");
    object.AddComponent<Recorder>(journal, "A");
    GameObject& hidden = engine.ActiveScene().CreateObject("B");
    hidden.AddComponent<Recorder>(journal, "B");
    hidden.SetActive(false);
    // Drops the setup hooks of both objects, including the OnDisable that hiding B caused.
    journal.clear();
    engine.SendApplicationPause(true);
    EXPECT_EQ(journal, (Journal{"A:Pause"}));
}

}  // namespace
}  // namespace platform
