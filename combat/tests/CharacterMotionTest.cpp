/*
 * Checks how a character is pushed about and how its animation follows: the knock-back's slide,
 * stun and get-up, the limit on hit reactions, and which attack events of a clip reach the
 * character. The animation tests load small state machines from JSON, so clip lengths, event times
 * and eases are known to the hundredth of a second. The waits are worked out from those numbers,
 * and changing one means recalculating the other. Two lookup tests at the end need only a bare
 * object tree.
 */
#include "CharacterTestFixture.h"

#include "platform/anim/AnimatorController.h"

#include <utility>

namespace game {
namespace {

// The slide covers the distance a steady 60 frames a second gives it, at any frame rate.
struct KnockbackCase { float frameRate; };

// This doesn't derive from the rig, because the rig takes its frame rate on construction; the test
// builds one from its parameter.
class KnockbackDistance : public ::testing::TestWithParam<KnockbackCase> {};

TEST_P(KnockbackDistance, ChargerKnockbackSlidesTheSameDistanceAtAnyFrameRate) {
    CharacterRig fixture(GetParam().frameRate);
    DummyCharacter& character = *fixture.character;
    const platform::Vector3 start = character.GetTransform().Position();

    // The last argument is the stun in seconds, which follows the slide.
    character.Knockback(platform::Vector3(1, 0, 0), 0.3f, 2.0f);
    EXPECT_TRUE(character.isInvincible);
    EXPECT_TRUE(character.isUncontroll);
    // By 0.6 s the slide is over and the stun has begun. Invincibility covers the slide but not
    // the stun, so both flags are checked at this moment.
    fixture.engine.RunFor(0.6);
    EXPECT_NEAR(character.GetTransform().Position().x - start.x, 4.35f, 0.01f);
    EXPECT_TRUE(HasAny(character.currentDebuffs(), Debuff::Stun));
    EXPECT_FALSE(character.isInvincible) << "can be hurt while stunned";

    // 2.0 s is the stun passed above; the other 1.1 s leave room for getting up, after which every
    // hold on the character must be gone.
    fixture.engine.RunFor(2.0 + 1.1);
    EXPECT_FALSE(character.IsKnockedBack());
    EXPECT_FALSE(character.isInvincible);
    EXPECT_FALSE(character.isUncontroll);
}

// The rig also sets its fixed step to one frame, so the physics step changes along with the frame
// rate.
INSTANTIATE_TEST_SUITE_P(FrameRates, KnockbackDistance,
                         ::testing::Values(KnockbackCase{30.0f}, KnockbackCase{60.0f}, KnockbackCase{144.0f}));

using KnockbackGuards = CharacterFixture;

TEST_F(KnockbackGuards, StunnedInvincibleDeadOrRunningKnockbackIsIgnored) {
    // The lambdas capture nothing and so convert to plain function pointers; the character comes
    // in as a parameter.
    struct Case { const char* why; void (*prepare)(DummyCharacter&); };
    const Case cases[] = {
        {"stunned", [](DummyCharacter& c) { c.SetDebuff(Debuff::Stun, 0.0f, 5.0f); }},
        {"invincible", [](DummyCharacter& c) { c.isInvincible.Hold(HeldFlag::Reason::Revival); }},
        {"dead", [](DummyCharacter& c) { c.isDead = true; }},
    };
    for (const Case& c : cases) {
        // All three guards are lifted before each row sets its own, so a refusal can only come
        // from the guard the row names.
        character->DebuffClearAll();
        character->isInvincible.Clear();
        character->isDead = false;
        c.prepare(*character);
        character->Knockback(platform::Vector3(1, 0, 0), 0.3f, 0.0f);
        EXPECT_FALSE(character->IsKnockedBack()) << c.why;
    }
    // With every guard lifted the same push must start. Without this, a Knockback that never did
    // anything would pass all the rows above.
    character->DebuffClearAll();
    character->isInvincible.Clear();
    character->isDead = false;
    character->Knockback(platform::Vector3(1, 0, 0), 0.3f, 0.0f);
    ASSERT_TRUE(character->IsKnockedBack());
    // No frame has run since the push, so this is still the point where the slide starts.
    const platform::Vector3 before = character->GetTransform().Position();
    engine.RunFor(0.25);
    character->isInvincible.Clear();  // even if something lifted it, a running knock-back blocks a second
    character->Knockback(platform::Vector3(-1, 0, 0), 0.3f, 0.0f);
    engine.RunFor(0.3);
    EXPECT_GT(character->GetTransform().Position().x, before.x) << "the second push never ran";
}

TEST_F(KnockbackGuards, WithoutStunTheGetUpFollowsTheSlide) {
    // With a stun of 0 there is no vulnerable phase. The stunned case above has lost its
    // invincibility at 0.6 s, while here it still holds at 0.55 s, carried over from the slide
    // into the get-up.
    character->Knockback(platform::Vector3(0, 0, 1), 0.1f, 0.0f);
    engine.RunFor(0.55);
    EXPECT_TRUE(character->isInvincible) << "getting up";
    engine.RunFor(1.0);
    EXPECT_FALSE(character->IsKnockedBack());
}

// Hit leads to Hurt from any state, and Hurt goes back to Idle when its 0.1 s clip has played out.
// That is short enough for a reaction to be over before the next hit is tried.
constexpr const char* kHitController = R"({
    "parameters": [{"name": "Hit", "type": "Trigger"}, {"name": "MoveSpeed", "type": "Float", "default": 1}],
    "defaultState": "Idle",
    "states": [{"name": "Idle", "length": 1, "loop": true}, {"name": "Hurt", "length": 0.1, "loop": false}],
    "transitions": [{"from": "Any State", "to": "Hurt", "conditions": [{"parameter": "Hit", "mode": "If"}]},
                    {"from": "Hurt", "to": "Idle", "hasExitTime": true, "exitTime": 1.0}]})";

TEST_F(KnockbackGuards, HitReactionsComeAtMostEveryHalfSecond) {
    platform::GameObject& model = character->GetTransform().Find("Model")->GetGameObject();
    // The rig's model has only a skin. The Animator has to be there before GetComponentAnimator is
    // called, which finds nothing without one.
    platform::Animator& machine = model.AddComponent<platform::Animator>();
    machine.SetController(platform::AnimatorController::FromJson(kHitController, "Hit"));
    CharacterAnimator* driver = character->GetComponentAnimator<CharacterAnimator>();
    ASSERT_NE(driver, nullptr);
    engine.RunFrame();

    int reactions = 0;
    auto hitAt = [&](double wait) {
        engine.RunFor(wait);
        // The trigger is taken up when the machine next updates, so one frame has to run before
        // the state is read.
        driver->Hit();
        engine.RunFrame();
        if (machine.GetCurrentAnimatorStateInfo(0).IsName("Hurt")) {
            ++reactions;
        }
        engine.RunFor(0.15);  // back to idle
    };
    hitAt(0.0);
    // Each call to hitAt spends one frame and 0.15 s after its hit. Taking both off the wait puts
    // the hits exactly 0.3 s apart.
    hitAt(0.3 - 0.15 - 1.0 / 60);  // 0.3 s after the first: gated
    // Only 0.3 s after the refused hit, so its playing also shows that a refused hit doesn't
    // restart the half second.
    hitAt(0.3 - 0.15 - 1.0 / 60);  // 0.6 s after the first: plays
    EXPECT_EQ(reactions, 2);
}

TEST_F(KnockbackGuards, DeadCharacterPlaysAtFullSpeedWhateverTheSlow) {
    platform::GameObject& model = character->GetTransform().Find("Model")->GetGameObject();
    platform::Animator& machine = model.AddComponent<platform::Animator>();
    machine.SetController(platform::AnimatorController::FromJson(kHitController, "Hit"));
    CharacterAnimator* driver = character->GetComponentAnimator<CharacterAnimator>();
    engine.RunFrame();
    driver->AnimSpeed(0.25f);
    EXPECT_EQ(machine.Speed(), 0.25f);
    // The same 0.25 is passed again, so the change to 1 comes from the dead flag alone.
    character->isDead = true;
    driver->AnimSpeed(0.25f);
    EXPECT_EQ(machine.Speed(), 1.0f);
}

// An attack clip of one second with an enter event at 0.5 (left hand) and a stay event at 0.75
// (right hand), which eases over 0.6 s into the attack's end once the trigger is let go.
constexpr const char* kAttackController = R"({
    "parameters": [{"name": "Attack", "type": "Bool", "default": true}],
    "defaultState": "Attack",
    "states": [
        {"name": "Attack", "tag": "AttackStay", "length": 1.0, "loop": true, "events": [
            {"time": 0.5, "function": "AttackEventEnter", "int": 1},
            {"time": 0.75, "function": "AttackEventStay", "int": 0}]},
        {"name": "AttackExit", "tag": "AttackExit", "length": 1.0, "loop": false}
    ],
    "transitions": [
        {"from": "Attack", "to": "AttackExit", "duration": 0.6, "conditions": [{"parameter": "Attack", "mode": "IfNot"}]}
    ]
})";

// Writes down the attack events its animator passes on.
class FiringCharacter : public DummyCharacter {
public:
    // Kept in firing order; the comparison at the end of the test checks order and count as well
    // as values.
    std::vector<std::pair<bool, int>> attacks;
    void AttackEvent(bool isAttack, int eventType) override { attacks.emplace_back(isAttack, eventType); }
};

TEST(CharacterAnimatorEvents, AttackEventsFireOnlyWhileTheAttackHoldsAndNeverInTheEaseToItsEnd) {
    using Fired = std::vector<std::pair<bool, int>>;
    constexpr int kLeft = static_cast<int>(CharacterAnimator::AttackEvent::AttackLeft);
    constexpr int kRight = static_cast<int>(CharacterAnimator::AttackEvent::AttackRight);
    // The clip plays on during the 0.6 s ease, so events are still crossed after the release. Let
    // go at 0.9, the ease lasts until 1.5 and meets the next loop's enter; at 0.6 it lasts until
    // 1.2 and meets the stay at 0.75; at 0.3 it lasts until 0.9 and meets both. None of these may
    // reach the character.
    struct Case { double releaseAt; Fired fired; const char* why; };
    const Case cases[] = {
        {0.9, {{true, kLeft}, {true, kRight}}, "held past both: enter and stay fire, the next loop's enter does not"},
        {0.6, {{true, kLeft}}, "let go after the enter: the stay falls in the ease to the end"},
        {0.3, {}, "let go before both: the ease into a state tagged AttackExit lets neither through"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        platform::Engine engine(platform::EngineSettings{.frameRate = 50.0f, .fixedDeltaTime = 0.02f, .seed = 5});
        platform::GameObject& root = engine.ActiveScene().CreateObject("Fighter");
        FiringCharacter& character = root.AddComponent<FiringCharacter>();
        platform::GameObject& model = engine.ActiveScene().CreateObject("Model", &root.GetTransform());
        platform::Animator& machine = model.AddComponent<platform::Animator>();
        machine.SetController(platform::AnimatorController::FromJson(kAttackController, "Attack"));
        ASSERT_NE(character.GetComponentAnimator<CharacterAnimator>(), nullptr);
        engine.RunFrame();
        // releaseAt is a point on the engine's clock, so the time already spent on the first frame
        // is taken off.
        engine.RunFor(c.releaseAt - engine.GetTime().time);
        machine.SetBool("Attack", false);
        // Longer than the 0.6 s ease, so an event let through by mistake would have time to show
        // up.
        engine.RunFor(1.5);
        EXPECT_EQ(character.attacks, c.fired);
    }
}

TEST(CharacterAnimatorLookup, NoAnimatorAnywhereIsLogged) {
    platform::Engine engine;
    platform::GameObject& root = engine.ActiveScene().CreateObject("Bare");
    DummyCharacter& character = root.AddComponent<DummyCharacter>();
    // The capture has to be in place before the lookup, as the message is logged during the call.
    platform::LogCapture log;
    EXPECT_EQ(character.GetComponentAnimator<CharacterAnimator>(), nullptr);
    EXPECT_TRUE(log.Contains("existence is animator!!"));
}

TEST(CharacterParts, BoneLookupSkipsInactiveBranches) {
    platform::Engine engine;
    platform::Scene& scene = engine.ActiveScene();
    platform::GameObject& root = scene.CreateObject("Body");
    platform::GameObject& arm = scene.CreateObject("Arm", &root.GetTransform());
    platform::GameObject& hand = scene.CreateObject("Hand_Right", &arm.GetTransform());
    EXPECT_EQ(CharacterParts::GetParts(root, "Hand_Right"), &hand.GetTransform());
    // The root itself can be the match, not only what hangs below it.
    EXPECT_EQ(CharacterParts::GetParts(root, "Body"), &root.GetTransform());
    // The hand's own active flag is untouched; switching off its parent is enough to hide it from
    // the lookup.
    arm.SetActive(false);
    EXPECT_EQ(CharacterParts::GetParts(root, "Hand_Right"), nullptr);
    EXPECT_EQ(CharacterParts::GetParts(root, "Nothing"), nullptr);
}

}  // namespace
}  // namespace game
