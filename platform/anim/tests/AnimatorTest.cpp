/*
 * Drives the Animator through small state machines written as JSON and checks its current state,
 * next state, parameters and delivered events after each step. Most tests call Advance with a
 * number of seconds, which needs no engine frame; a few run frames to show that the engine's
 * update moves the Animator too. Events are observed through EventLog, a component on the same
 * object as the Animator. The tables at the end of each topic cover conditions, looping events and
 * controllers with broken entries. Expected numbers rest on one rule seen throughout: a state
 * entered in a step starts at time 0 and begins to move in the next step.
 */
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorControllerRegistry.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

// A small state machine in the shape the characters use.
constexpr const char* kCharacterController = R"({
  "name": "Character",
  "parameters": [
    {"name": "Attack", "type": "Trigger"},
    {"name": "Hit", "type": "Trigger"},
    {"name": "Reload", "type": "Bool"},
    {"name": "Move", "type": "Int", "default": 0},
    {"name": "MoveSpeed", "type": "Float", "default": 1}
  ],
  "defaultState": "Idle",
  "states": [
    {"name": "Idle", "length": 1.0, "loop": true},
    {"name": "Walk", "tag": "Locomotion", "length": 0.5, "loop": true, "speedParameter": "MoveSpeed"},
    {"name": "Attack", "tag": "AttackStay", "length": 1.0,
     "events": [{"time": 0.25, "function": "AttackEventEnter", "int": 1},
                {"time": 0.75, "function": "AttackEventExit", "int": 1}]},
    {"name": "Reload", "length": 2.0, "loop": true},
    {"name": "Hit", "length": 0.4}
  ],
  "transitions": [
    {"from": "Any State", "to": "Hit", "conditions": [{"parameter": "Hit", "mode": "If"}], "canTransitionToSelf": false},
    {"from": "Idle", "to": "Walk", "conditions": [{"parameter": "Move", "mode": "NotEquals", "threshold": 0}]},
    {"from": "Walk", "to": "Idle", "conditions": [{"parameter": "Move", "mode": "Equals", "threshold": 0}]},
    {"from": "Idle", "to": "Attack", "conditions": [{"parameter": "Attack", "mode": "If"}], "duration": 0.2},
    {"from": "Attack", "to": "Idle", "hasExitTime": true, "exitTime": 0.9},
    {"from": "Idle", "to": "Reload", "conditions": [{"parameter": "Reload", "mode": "If"}]},
    {"from": "Reload", "to": "Idle", "conditions": [{"parameter": "Reload", "mode": "IfNot"}]},
    {"from": "Hit", "to": "Idle", "hasExitTime": true, "exitTime": 1.0}
  ]
})";

// Stands in for a game component that receives animation events. It keeps them in order of
// arrival, so tests can check both their number and their sequence.
class EventLog : public Component {
public:
    struct Entry {
        std::string name;
        int         arg = 0;
    };
    std::vector<Entry> entries;

    int Count(const std::string& name) const {
        int count = 0;
        for (const Entry& entry : entries) {
            count += entry.name == name ? 1 : 0;
        }
        return count;
    }

protected:
    void Awake() override {
        for (const char* name : {"AttackEventEnter", "AttackEventExit", "Step"}) {
            // The handler copies the pointer to a string literal, which outlives the loop. The
            // any_cast throws unless the argument holds an int, so events whose JSON gives no
            // "int" must still arrive with an int argument.
            RegisterMessage(name, [this, name](const MessageArg& arg) { entries.push_back({name, std::any_cast<int>(arg)}); });
        }
    }
};

// The Animator and the EventLog sit on one object, which is how events find their receiver. The
// declaration order matters, since each reference is initialised from the members above it.
struct AnimatorFixture : ::testing::Test {
    Engine engine{EngineSettings{.frameRate = 10.0f, .fixedDeltaTime = 0.02f, .seed = {}}};
    GameObject& body = engine.ActiveScene().CreateObject("Body");
    Animator& animator = body.AddComponent<Animator>();
    EventLog& events = body.AddComponent<EventLog>();

    void SetUp() override {
        const auto controller = AnimatorController::FromJson(kCharacterController);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on without
        // a controller.
        ASSERT_NE(controller, nullptr);
        animator.SetController(controller);
    }
    // Asks for the current state only. During a cross-fade that is still the state being left.
    bool In(const char* state) const { return animator.GetCurrentAnimatorStateInfo(0).IsName(state); }
};

// No step is taken first: setting the controller is enough to enter the default state and fill in
// the parameters.
TEST_F(AnimatorFixture, StartsInTheDefaultStateWithDefaultParameters) {
    EXPECT_TRUE(In("Idle"));
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Idle"));
    EXPECT_EQ(animator.GetInteger("Move"), 0);
    EXPECT_FLOAT_EQ(animator.GetFloat("MoveSpeed"), 1.0f);
    EXPECT_FALSE(animator.IsInTransition(0));
}

// One parameter, one condition and the value tried against it; moves tells whether the transition
// must be taken.
struct ConditionCase {
    const char* why;
    const char* parameterType;
    const char* mode;
    float       threshold;
    float       set;              // the value given to the parameter before the step
    bool        moves;
};

class ConditionTable : public ::testing::TestWithParam<ConditionCase> {};

TEST_P(ConditionTable, TransitionFollowsItsCondition) {
    const ConditionCase& row = GetParam();
    // Builds a controller with the states A and B and one conditional transition between them.
    // std::to_string writes the threshold with six decimals, so an Int row sends 2.000000 and the
    // loader has to accept that form.
    const std::string text = std::string(R"({"parameters": [{"name": "P", "type": ")") + row.parameterType +
                             R"("}], "states": [{"name": "A", "loop": true}, {"name": "B"}],
        "transitions": [{"from": "A", "to": "B", "conditions": [{"parameter": "P", "mode": ")" + row.mode +
                             R"(", "threshold": )" + std::to_string(row.threshold) + "}]}]}";
    Engine engine;
    Animator& animator = engine.ActiveScene().CreateObject("Body").AddComponent<Animator>();
    animator.SetController(AnimatorController::FromJson(text));
    ASSERT_NE(animator.Controller(), nullptr) << row.why;
    const std::string type = row.parameterType;
    if (type == "Trigger") {
        // A trigger can only be set or left alone, so a row with 0 makes no call.
        if (row.set != 0.0f) animator.SetTrigger("P");
    } else if (type == "Bool") {
        animator.SetBool("P", row.set != 0.0f);
    } else if (type == "Int") {
        animator.SetInteger("P", static_cast<int>(row.set));
    } else {
        animator.SetFloat("P", row.set);
    }
    // The transition has no duration, so B is already the current state when this step ends.
    animator.Advance(0.1f);
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).IsName("B"), row.moves) << row.why;
}

// The rows where value and threshold are equal pin Greater as a strict comparison: 1 against 1
// fails, 2 against 1 passes. Equals appears for Int alone because the loader refuses it on a
// Float, which the table of broken controllers covers.
INSTANTIATE_TEST_SUITE_P(Conditions, ConditionTable, ::testing::Values(
    ConditionCase{"trigger set", "Trigger", "If", 0, 1, true},
    ConditionCase{"trigger not set", "Trigger", "If", 0, 0, false},
    ConditionCase{"bool true meets If", "Bool", "If", 0, 1, true},
    ConditionCase{"bool false fails If", "Bool", "If", 0, 0, false},
    ConditionCase{"bool false meets IfNot", "Bool", "IfNot", 0, 0, true},
    ConditionCase{"int equal", "Int", "Equals", 2, 2, true},
    ConditionCase{"int not equal fails Equals", "Int", "Equals", 2, 3, false},
    ConditionCase{"int differs meets NotEquals", "Int", "NotEquals", 0, -1, true},
    ConditionCase{"int same fails NotEquals", "Int", "NotEquals", 0, 0, false},
    ConditionCase{"int above meets Greater", "Int", "Greater", 1, 2, true},
    ConditionCase{"int equal fails Greater", "Int", "Greater", 1, 1, false},
    ConditionCase{"int below meets Less", "Int", "Less", 0, -1, true},
    ConditionCase{"float above meets Greater", "Float", "Greater", 0.5f, 0.6f, true},
    ConditionCase{"float equal fails Greater", "Float", "Greater", 0.5f, 0.5f, false},
    ConditionCase{"float below meets Less", "Float", "Less", 0.5f, 0.4f, true},
    ConditionCase{"float above fails Less", "Float", "Less", 0.5f, 0.6f, false}));

TEST_F(AnimatorFixture, AnyStateTransitionLeavesEveryStateButNotItselfWhenSelfIsOff) {
    // Leaves Idle first, to show that the Any State transition also works from a state that is not
    // the default.
    animator.SetInteger("Move", 1);
    animator.Advance(0.1f);
    ASSERT_TRUE(In("Walk"));
    animator.SetTrigger("Hit");
    animator.Advance(0.1f);
    EXPECT_TRUE(In("Hit"));

    // A second trigger while in Hit waits: the Any State transition may not re-enter Hit.
    animator.SetTrigger("Hit");
    animator.Advance(0.1f);
    EXPECT_TRUE(In("Hit"));
    // Hit was entered at time 0 by the earlier step and has since moved 0.1 s of its 0.4 s length,
    // which gives 0.25. Had it been entered again, the time would be back at 0.
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f, 1e-5f);
}

TEST_F(AnimatorFixture, TriggerIsConsumedByOneTransition) {
    animator.SetTrigger("Hit");
    animator.Advance(0.1f);
    ASSERT_TRUE(In("Hit"));
    animator.Advance(0.4f);  // Hit ends at its exit time 1.0
    ASSERT_TRUE(In("Idle"));
    // Gives a leftover trigger one more step in which it could fire.
    animator.Advance(0.1f);
    EXPECT_TRUE(In("Idle")) << "the spent trigger must not fire again";
}

TEST_F(AnimatorFixture, ResetTriggerCancelsAPendingTrigger) {
    animator.SetTrigger("Hit");
    animator.ResetTrigger("Hit");
    animator.Advance(0.1f);
    EXPECT_TRUE(In("Idle"));
}

TEST_F(AnimatorFixture, ExitTimeTransitionWaitsForItsTime) {
    animator.SetTrigger("Attack");
    // This step takes the trigger and starts the cross-fade, with Attack at time 0.
    animator.Advance(0.1f);
    animator.Advance(0.2f);  // the 0.2 s cross-fade ends
    ASSERT_TRUE(In("Attack"));
    // About 0.2 here, because Attack has been moving during the cross-fade.
    const float entered = animator.GetCurrentAnimatorStateInfo(0).normalizedTime;
    // Attack lasts one second, so seconds and normalized time agree. The step is 0.89 - 0.2 - 0.01
    // = 0.68 and ends at 0.88, just short of the exit time; the following 0.05 reaches 0.93 and
    // crosses it.
    animator.Advance(0.89f - entered - 0.01f);
    EXPECT_TRUE(In("Attack")) << "before the exit time";
    animator.Advance(0.05f);
    EXPECT_TRUE(In("Idle")) << "after crossing 0.9";
}

// While a cross-fade runs, the old state stays current and the new one is reported as next. When
// it ends, the new state becomes current and keeps the time it has gathered.
TEST_F(AnimatorFixture, CrossFadeReportsNextStateUntilItEnds) {
    animator.SetTrigger("Attack");
    animator.Advance(0.1f);
    ASSERT_TRUE(animator.IsInTransition(0));
    EXPECT_TRUE(In("Idle"));
    const AnimatorStateInfo next = animator.GetNextAnimatorStateInfo(0);
    EXPECT_TRUE(next.IsName("Attack"));
    EXPECT_TRUE(next.IsTag("AttackStay"));
    EXPECT_FLOAT_EQ(next.length, 1.0f);

    animator.Advance(0.1f);
    EXPECT_TRUE(animator.IsInTransition(0));
    EXPECT_NEAR(animator.GetNextAnimatorStateInfo(0).normalizedTime, 0.1f, 1e-5f);
    // The second 0.1 s completes the 0.2 s duration. Attack goes on from 0.2 and does not restart
    // at 0.
    animator.Advance(0.1f);
    EXPECT_FALSE(animator.IsInTransition(0));
    EXPECT_TRUE(In("Attack"));
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.2f, 1e-5f);
    EXPECT_FLOAT_EQ(animator.GetNextAnimatorStateInfo(0).normalizedTime, 0.0f) << "no next state outside a transition";
}

TEST_F(AnimatorFixture, SpeedParameterAndAnimatorSpeedScaleStateTime) {
    animator.SetInteger("Move", 1);
    // A very short step, just enough to take the transition into Walk.
    animator.Advance(0.01f);
    ASSERT_TRUE(In("Walk"));
    animator.SetFloat("MoveSpeed", 0.5f);
    animator.SetSpeed(2.0f);
    // Measuring the difference keeps the check independent of time already spent in Walk.
    const float before = animator.GetCurrentAnimatorStateInfo(0).normalizedTime;
    animator.Advance(0.1f);  // 0.1 s x 2 x 0.5 over a 0.5 s state
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).normalizedTime - before, 0.2f, 1e-5f);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsTag("Locomotion"));
}

TEST_F(AnimatorFixture, EventReachesItsComponentAtItsTimeOnce) {
    // Play enters Attack directly, without a trigger or a cross-fade, so its time starts at 0.
    animator.Play("Attack");
    animator.Advance(0.2f);
    EXPECT_EQ(events.Count("AttackEventEnter"), 0) << "before 0.25";
    // Moves from 0.2 to 0.3 and so passes the event at 0.25.
    animator.Advance(0.1f);
    ASSERT_EQ(events.Count("AttackEventEnter"), 1);
    EXPECT_EQ(events.entries.front().arg, 1);
    animator.Advance(0.1f);
    EXPECT_EQ(events.Count("AttackEventEnter"), 1) << "not again while the state goes on";
}

TEST_F(AnimatorFixture, BigStepDeliversEverySkippedEventInOrder) {
    animator.Play("Attack");
    // One step passes both 0.25 and 0.75 but stays below the exit time 0.9, so Attack is not left
    // on the way.
    animator.Advance(0.8f);
    ASSERT_EQ(events.entries.size(), 2u);
    EXPECT_EQ(events.entries[0].name, "AttackEventEnter");
    EXPECT_EQ(events.entries[1].name, "AttackEventExit");
}

// The state lasts one second, so eventTime and the steps can be read on the same scale. The
// expected number is the total over all the steps.
struct LoopEventCase {
    const char* why;
    float       eventTime;
    std::vector<float> steps;
    int         expected;
};

class LoopEventTable : public ::testing::TestWithParam<LoopEventCase> {};

// Only the number of deliveries matters here; how the time is cut into steps must not change it.
TEST_P(LoopEventTable, LoopingStateFiresOncePerPass) {
    const LoopEventCase& row = GetParam();
    const std::string text = R"({"states": [{"name": "Spin", "length": 1.0, "loop": true,
        "events": [{"time": )" + std::to_string(row.eventTime) + R"(, "function": "Step", "int": 3}]}]})";
    Engine engine;
    GameObject& object = engine.ActiveScene().CreateObject("Spinner");
    Animator& animator = object.AddComponent<Animator>();
    const EventLog& log = object.AddComponent<EventLog>();
    animator.SetController(AnimatorController::FromJson(text));
    for (const float step : row.steps) {
        animator.Advance(step);
    }
    EXPECT_EQ(log.Count("Step"), row.expected) << row.why;
}

// A step includes its end but not its start. One step to 2.6 passes 0.5, 1.5 and 2.5, so three
// events arrive. Steps of 0.5 and then 1.0 deliver the event at 0.5 in the first step and the one
// at 1.5 in the second, without repeating 0.5. An event at time 0 counts once on entry and again
// at 1.0.
INSTANTIATE_TEST_SUITE_P(Loops, LoopEventTable, ::testing::Values(
    LoopEventCase{"three loops in small steps", 0.5f, std::vector<float>(30, 0.1f), 3},
    LoopEventCase{"one step over two and a half loops", 0.5f, {2.6f}, 3},
    LoopEventCase{"step ending exactly on the event", 0.5f, {0.5f, 1.0f}, 2},
    LoopEventCase{"event at the start fires on entry and each wrap", 0.0f, {0.1f, 1.0f}, 2},
    LoopEventCase{"short of the event", 0.5f, {0.49f}, 0}));

TEST(AnimatorEvents, NonLoopingStateFiresItsEventsOnlyOnTheFirstPass) {
    Engine engine;
    GameObject& object = engine.ActiveScene().CreateObject("Body");
    Animator& animator = object.AddComponent<Animator>();
    const EventLog& log = object.AddComponent<EventLog>();
    animator.SetController(AnimatorController::FromJson(
        R"({"states": [{"name": "Die", "length": 1.0, "events": [{"time": 0.5, "function": "Step"}]}]})"));
    // A looping state would pass 0.5, 1.5, 2.5 and 3.5 in this step. Here only the first pass
    // counts, and the further second adds nothing.
    animator.Advance(3.7f);
    animator.Advance(1.0f);
    EXPECT_EQ(log.Count("Step"), 1);
}

TEST(AnimatorEvents, StateBeingFadedInDeliversItsEventsDuringTheTransition) {
    Engine engine;
    GameObject& object = engine.ActiveScene().CreateObject("Body");
    Animator& animator = object.AddComponent<Animator>();
    const EventLog& log = object.AddComponent<EventLog>();
    animator.SetController(AnimatorController::FromJson(R"({
        "parameters": [{"name": "Attack", "type": "Trigger"}],
        "states": [{"name": "Idle", "loop": true},
                   {"name": "Fire", "tag": "AttackStay", "events": [{"time": 0.05, "function": "AttackEventEnter"}]}],
        "transitions": [{"from": "Idle", "to": "Fire", "duration": 0.5, "conditions": [{"parameter": "Attack"}]}]})"));
    animator.SetTrigger("Attack");
    // Takes the trigger and starts the half-second fade. The condition names no mode, and a set
    // trigger still meets it.
    animator.Advance(0.01f);
    // Brings Fire to 0.1 s, past its event at 0.05, while 0.4 s of the fade remain.
    animator.Advance(0.1f);
    EXPECT_TRUE(animator.IsInTransition(0));
    EXPECT_EQ(log.Count("AttackEventEnter"), 1);
}

// Uses engine frames and not Advance, so it also shows that the engine's own update moves the
// Animator and delivers its events.
TEST_F(AnimatorFixture, EventsArriveDuringTheFrameUpdate) {
    animator.Play("Attack");
    engine.RunFrames(2);  // 0.2 s
    EXPECT_EQ(events.Count("AttackEventEnter"), 0);
    engine.RunFrame();    // 0.3 s
    EXPECT_EQ(events.Count("AttackEventEnter"), 1);
}

TEST_F(AnimatorFixture, UnscaledModeKeepsPlayingWhileTheGameIsStopped) {
    // At scale 0 a frame adds no scaled time, so Idle stays at 0 until the Animator changes to
    // unscaled time. One 0.1 s frame then moves the one-second state by 0.1.
    Time::SetTimeScale(0.0f);
    engine.RunFrame();
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    animator.SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    engine.RunFrame();
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.1f, 1e-5f);
}

// Makes three transitions out of Idle ready at once. The step takes the one to Walk, which the
// controller lists first, and leaves the Attack trigger pending for Rebind to clear.
TEST_F(AnimatorFixture, RebindReturnsToTheDefaultStateWithDefaultParameters) {
    animator.SetInteger("Move", 1);
    animator.SetBool("Reload", true);
    animator.SetTrigger("Attack");
    animator.SetSpeed(0.5f);
    animator.Advance(0.1f);
    ASSERT_TRUE(In("Walk"));

    animator.Rebind();
    EXPECT_TRUE(In("Idle"));
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    EXPECT_EQ(animator.GetInteger("Move"), 0);
    EXPECT_FALSE(animator.GetBool("Reload"));
    // Rebind resets what comes from the controller; the playback speed set on the Animator itself
    // survives.
    EXPECT_FLOAT_EQ(animator.Speed(), 0.5f);
    // Idle can only hold through this step if Move, Reload and the trigger have all been reset,
    // since each of them would lead out of it.
    animator.Advance(0.1f);
    EXPECT_TRUE(In("Idle")) << "the trigger was cleared too";
}

TEST_F(AnimatorFixture, HashAndNameReachTheSameParameter) {
    const int id = Animator::StringToHash("Move");
    animator.SetInteger(id, -1);
    EXPECT_EQ(animator.GetInteger("Move"), -1);
    // Checked while compiling, so StringToHash has to remain constexpr and agree with
    // AnimatorHash.
    static_assert(Animator::StringToHash("Move") == AnimatorHash("Move"));
}

// Three calls give two lines: the second write to Nope is silent, and the write to Move fails
// because that parameter is an Int.
TEST_F(AnimatorFixture, UnknownParameterAndWrongTypeAreLoggedOnceAndIgnored) {
    LogCapture log;
    animator.SetFloat("Nope", 1.0f);
    animator.SetFloat("Nope", 2.0f);
    animator.SetFloat("Move", 2.0f);
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_TRUE(log.Contains("'Nope': parameter does not exist"));
    EXPECT_TRUE(log.Contains("type mismatch"));
    EXPECT_EQ(animator.GetInteger("Move"), 0);
}

TEST(AnimatorControllerSwap, ByNameThroughTheRegistry) {
    Engine engine;
    AnimatorControllerRegistry& registry = engine.AddSystem(std::make_unique<AnimatorControllerRegistry>());
    ASSERT_TRUE(registry.AddJson("Gun", kCharacterController));
    // Supplies controllers that were not added beforehand. Returning nullopt means there is no
    // such controller, so Gun can only come from the AddJson call above.
    registry.SetTextLoader([](std::string_view name) -> std::optional<std::string> {
        if (name == "Bow") {
            return R"({"parameters": [{"name": "Draw", "type": "Bool"}], "states": [{"name": "Aim"}]})";
        }
        return std::nullopt;
    });
    Animator& animator = engine.ActiveScene().CreateObject("Body").AddComponent<Animator>();

    ASSERT_TRUE(animator.SetController("Gun"));
    animator.SetInteger("Move", 1);
    ASSERT_TRUE(animator.SetController("Bow"));
    // The Bow text names no default state, so its first state is entered.
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Aim"));
    EXPECT_TRUE(animator.HasParameter(Animator::StringToHash("Draw")));
    // The parameters belong to the controller, so those of Gun are gone after the swap.
    EXPECT_FALSE(animator.HasParameter(Animator::StringToHash("Move")));

    LogCapture log;
    EXPECT_FALSE(animator.SetController("Missing"));
    EXPECT_TRUE(log.Contains("Missing"));
    // The JSON for Bow has no name of its own; the controller carries the name it was requested
    // by.
    EXPECT_EQ(animator.Controller()->Name(), "Bow") << "a failed swap keeps the controller";
}

// The transitions number is how many must remain after loading; it is not looked at when loads is
// false.
struct BrokenControllerCase {
    const char* why;
    const char* text;
    bool        loads;
    int         transitions;
};

class BrokenControllerTable : public ::testing::TestWithParam<BrokenControllerCase> {};

TEST_P(BrokenControllerTable, BadEntriesAreLoggedAndLeftOut) {
    const BrokenControllerCase& row = GetParam();
    LogCapture log;
    const auto controller = AnimatorController::FromJson(row.text, "Broken");
    ASSERT_EQ(controller != nullptr, row.loads) << row.why;
    // Each row must leave a log line, including those where the controller still loads.
    EXPECT_FALSE(log.Lines().empty()) << row.why;
    if (controller) {
        EXPECT_EQ(static_cast<int>(controller->Transitions().size()), row.transitions) << row.why;
    }
}

// Only unreadable text or a lack of states makes loading fail; other errors cost just the entry
// concerned. A bad condition removes its whole transition, because dropping the condition alone
// would leave a transition with nothing to wait for. In the row with two transitions, A to B has
// neither condition nor exit time and is left out, while B to A has an exit time and stays, so 1
// remains.
INSTANTIATE_TEST_SUITE_P(Broken, BrokenControllerTable, ::testing::Values(
    BrokenControllerCase{"not JSON", "{states", false, 0},
    BrokenControllerCase{"no states", R"({"states": []})", false, 0},
    BrokenControllerCase{"transition to a missing state", R"({"states": [{"name": "A"}],
        "transitions": [{"from": "A", "to": "Z", "hasExitTime": true}]})", true, 0},
    BrokenControllerCase{"condition on a missing parameter", R"({"states": [{"name": "A"}, {"name": "B"}],
        "transitions": [{"from": "A", "to": "B", "conditions": [{"parameter": "X"}]}]})", true, 0},
    BrokenControllerCase{"float condition with Equals", R"({"parameters": [{"name": "F", "type": "Float"}],
        "states": [{"name": "A"}, {"name": "B"}],
        "transitions": [{"from": "A", "to": "B", "conditions": [{"parameter": "F", "mode": "Equals"}]}]})", true, 0},
    BrokenControllerCase{"transition that could never wait", R"({"states": [{"name": "A"}, {"name": "B"}],
        "transitions": [{"from": "A", "to": "B"}, {"from": "B", "to": "A", "hasExitTime": true}]})", true, 1},
    BrokenControllerCase{"unknown default state falls back to the first", R"({"defaultState": "Q",
        "states": [{"name": "A"}]})", true, 0}));

}  // namespace
}  // namespace platform
