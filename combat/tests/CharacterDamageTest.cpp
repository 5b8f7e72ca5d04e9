/*
 * Puts a fresh character rig through hits, timed debuffs, slows, tints and turns, and checks what
 * comes out. A test calls the character directly, then moves time on with engine.RunFor, because
 * expiry, later ticks and easing need the engine to step. The evidence is the received list that
 * DummyCharacter fills, the stack data behind Property, the slow factors and the colour on the
 * skin's material. Tests that loop over rows reuse one character, so each row has to reset or
 * overwrite what the one before it left.
 */
#include "CharacterTestFixture.h"

namespace game {
namespace {

using DamageTest = CharacterFixture;

TEST_F(DamageTest, GuardsKeepDamageFromTheReaction) {
    struct Case { int damage; bool invincible; bool dead; bool reaches; const char* why; };
    const Case cases[] = {
        {10, false, false, true, "plain hit"},
        {0, false, false, false, "zero damage"},
        {-5, false, false, false, "negative damage"},
        {10, true, false, false, "invincible"},
        {10, false, true, false, "dead"},
    };
    for (const Case& c : cases) {
        // One character serves all rows, so the plain hit of the first row would otherwise make
        // every later row look as if its damage had got through.
        character->received.clear();
        // Both guards are written in each row, false included, so a row can't inherit the previous
        // row's guard.
        character->isInvincible.Set(HeldFlag::Reason::Revival, c.invincible);
        character->isDead = c.dead;
        // This is the four-argument overload of Character, visible through the using declaration
        // in DummyCharacter. Damage that passes its guards arrives at the three-argument override,
        // which records it.
        character->Hit(c.damage, HitType::Normal, false, true);
        EXPECT_EQ(!character->received.empty(), c.reaches) << c.why;
    }
}

TEST_F(DamageTest, BurningStacksGateAndKeepTheStrongestDamage) {
    platform::LogCapture quiet;  // no effect templates in this test's resources
    character->SetDebuff(Debuff::Blaze, 20.0f, 0.0f, 0.0f, 0.0f, 1.0f);
    ASSERT_EQ(character->received.size(), 1u) << "the first tick lands inside the first application";
    EXPECT_EQ(character->received[0].damage, 20);
    EXPECT_EQ(character->Property(Debuff::Blaze).reiterationCount, 1);

    engine.RunFor(0.5);
    character->SetDebuff(Debuff::Blaze, 50.0f, 0.0f, 0.0f, 0.0f, 1.0f);
    EXPECT_EQ(character->Property(Debuff::Blaze).reiterationCount, 1) << "inside the 1 s gate: ignored";
    EXPECT_EQ(character->Property(Debuff::Blaze).maxDmage, 20);

    // This makes 1.1 s since the accepted application but only 0.6 s since the refused one. That
    // the stack now counts shows a refused application doesn't restart the 1 s gate.
    engine.RunFor(0.6);
    character->SetDebuff(Debuff::Blaze, 50.0f, 0.0f, 0.0f, 0.0f, 1.0f);
    EXPECT_EQ(character->Property(Debuff::Blaze).reiterationCount, 2);
    EXPECT_EQ(character->Property(Debuff::Blaze).maxDmage, 50);

    engine.RunFor(1.05);
    character->SetDebuff(Debuff::Blaze, 5.0f, 0.0f, 0.0f, 0.0f, 1.0f);
    EXPECT_EQ(character->Property(Debuff::Blaze).reiterationCount, 3) << "a weaker application still stacks";
    EXPECT_EQ(character->Property(Debuff::Blaze).maxDmage, 50) << "but keeps the stronger damage";
    EXPECT_TRUE(HasAny(character->currentDebuffs(), Debuff::Blaze));

    // The clock restarts with the third application, the weak one: a stack that adds no damage
    // still renews the 4 s.
    engine.RunFor(4.1);
    EXPECT_FALSE(HasAny(character->currentDebuffs(), Debuff::Blaze)) << "4 s after the last accepted application";
    EXPECT_EQ(character->Property(Debuff::Blaze).reiterationCount, 0);
}

// Tick spacing for a steady stack count: the interval shrinks from 1.5 s towards hitLimit.
TEST_F(DamageTest, TickIntervalFollowsTheStackCount) {
    // The expected intervals fall in equal steps. Blaze goes from 1.5 to 0.4 s over three stacks,
    // 0.55 s a stack; Poison takes five stacks at 0.275 s each, so three stacks give 1.5 - 2 *
    // 0.275 = 0.95.
    struct Case { Debuff effect; int stacks; float interval; };
    const Case cases[] = {
        {Debuff::Blaze, 1, 1.5f}, {Debuff::Blaze, 2, 0.95f}, {Debuff::Blaze, 3, 0.4f},
        {Debuff::Poison, 1, 1.5f}, {Debuff::Poison, 3, 0.95f}, {Debuff::Poison, 5, 0.4f},
    };
    platform::LogCapture quiet;
    for (const Case& c : cases) {
        // Stacks left over from the previous row would add to this row's count.
        character->DebuffClearAll();
        engine.RunFor(0.1);
        // Poison accepts a new stack only every 1.5 s, the other effect used here every 1 s. The
        // extra 0.02 s below is a little more than one 60 Hz frame, so the wait is surely past the
        // gate.
        const float gate = c.effect == Debuff::Poison ? 1.5f : 1.0f;
        for (int stack = 0; stack < c.stacks; ++stack) {
            character->SetDebuff(c.effect, 10.0f, 0.0f, 0.0f, 0.0f, 1.0f);
            // There is no wait after the last application, so the 3.9 s below count from it and
            // the stack can't expire while the ticks are measured.
            if (stack + 1 < c.stacks) {
                engine.RunFor(gate + 0.02);
            }
        }
        ASSERT_EQ(character->Property(c.effect).reiterationCount, c.stacks);
        character->received.clear();
        // Even the slowest interval, 1.5 s, puts ticks at about 1.5 and 3.0 s, which gives the two
        // that the spacing needs.
        engine.RunFor(3.9);  // inside the 4 s the last application bought
        ASSERT_GE(character->received.size(), 2u);
        // Taken between two ticks that both come after the last application, so the full stack
        // count holds for the whole span. Ticks land on frames, hence the tolerance of one frame.
        const float spacing = character->received[1].time - character->received[0].time;
        EXPECT_NEAR(spacing, c.interval, 1.0f / 60.0f + 1e-3f) << "stacks " << c.stacks;
    }
}

// The received list isn't cleared after the application, so the check covers every tick from the
// first one on.
TEST_F(DamageTest, PoisonDealsItsFullDamageEveryTick) {
    platform::LogCapture quiet;
    character->SetDebuff(Debuff::Poison, 12.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    engine.RunFor(3.9);
    ASSERT_FALSE(character->received.empty());
    for (const DummyCharacter::Received& tick : character->received) {
        EXPECT_EQ(tick.damage, 12);
    }
}

TEST_F(DamageTest, FreezingEasesToAStandstillAndBack) {
    platform::LogCapture quiet;
    // Each application waits out the 1 s gate. The last wait also runs, so the checks below start
    // about 1 s after the third stack.
    for (int stack = 0; stack < 3; ++stack) {
        character->SetDebuff(Debuff::Freezing, 1.0f, 0.0f);
        engine.RunFor(1.02);
    }
    // The target drops to exactly 0 with the third stack, while the actual speeds ease towards it
    // and are compared with a tolerance after another second.
    EXPECT_EQ(character->targetAmimSlow(), 0.0f);
    engine.RunFor(1.0);
    EXPECT_NEAR(character->animationSlow(), 0.0f, 1e-4f);
    EXPECT_NEAR(character->moveSlow(), 0.0f, 1e-4f);
    EXPECT_NEAR(character->targetMoveSlow(), 0.0f, 1e-4f);
    // About 6 s after the last application: the freeze ended at 4 s, which leaves some 2 s for
    // easing back to 1.
    engine.RunFor(4.0);  // 4 s after the last application the freeze ends and everything eases back
    EXPECT_FALSE(HasAny(character->currentDebuffs(), Debuff::Freezing));
    EXPECT_NEAR(character->animationSlow(), 1.0f, 1e-4f);
    EXPECT_NEAR(character->moveSlow(), 1.0f, 1e-4f);
}

TEST_F(DamageTest, ClearAllEndsFlagsAndSlowsSoNothingStaysFrozen) {
    platform::LogCapture quiet;
    character->SetDebuff(Debuff::Freezing, 1.0f, 0.0f);
    character->SetDebuff(Debuff::Slow, 0.5f, 3.0f);
    // Flags and targets must be reset by the call itself, as no frame runs before they are
    // checked. Only the actual move speed gets a second to ease back.
    character->DebuffClearAll();
    EXPECT_EQ(character->currentDebuffs(), Debuff::None);
    EXPECT_EQ(character->targetAmimSlow(), 1.0f);
    EXPECT_EQ(character->targetMoveSlow(), 1.0f);
    engine.RunFor(1.0);
    EXPECT_EQ(character->moveSlow(), 1.0f);
}

TEST_F(DamageTest, SlowingPoolsLiftOnlyWhenTheLastIsLeft) {
    // The duration of 0 gives the slow no time of its own, so the collider count holds it: 2 after
    // the loop, then 1, then 0. The engine never steps here, so the last exit itself has to lift
    // the slow.
    for (int pool = 0; pool < 2; ++pool) {
        character->DebuffColliderEnter(Debuff::Slow);
        character->SetDebuff(Debuff::Slow, 0.5f, 0.0f);
    }
    character->DebuffColliderExit(Debuff::Slow);
    EXPECT_TRUE(HasAny(character->currentDebuffs(), Debuff::Slow)) << "still inside the second pool";
    EXPECT_EQ(character->targetMoveSlow(), 0.5f);
    character->DebuffColliderExit(Debuff::Slow);
    EXPECT_FALSE(HasAny(character->currentDebuffs(), Debuff::Slow));
    EXPECT_EQ(character->targetMoveSlow(), 1.0f);
    character->DebuffColliderExit(Debuff::Slow);
    EXPECT_EQ(character->DebuffColliderCount(Debuff::Slow), 0) << "an extra exit never goes below 0";
}

// slowTime runs down ten times faster than game time: a duration of 2 lasts 0.2 s.
TEST_F(DamageTest, ATimedSlowWearsOffAndTheSpeedComesBackUnlessAPoolStillHoldsIt) {
    struct Case { bool inPool; bool slowAfter; const char* why; };
    const Case cases[] = {
        {false, false, "its time is up: the slow ends"},
        {true, true, "a slowing pool still holds the body"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        if (c.inPool) {
            character->DebuffColliderEnter(Debuff::Slow);
        }
        character->SetDebuff(Debuff::Slow, 0.5f, 2.0f);
        // Half of the 0.2 s that a duration of 2 lasts, so the slow is still on and the speed is
        // on its way down.
        engine.RunFor(0.1);
        EXPECT_LT(character->moveSlow(), 1.0f) << "slowing down";
        engine.RunFor(1.0);
        EXPECT_EQ(HasAny(character->currentDebuffs(), Debuff::Slow), c.slowAfter);
        // The timer runs out in both rows; in the second the pool count alone keeps the flag and
        // the 0.5.
        EXPECT_FLOAT_EQ(character->slowTime(), 0.0f);
        if (c.slowAfter) {
            EXPECT_FLOAT_EQ(character->moveSlow(), 0.5f);
            // Leaving the pool is what releases this row's slow; the second that follows gives the
            // speed time to return.
            character->DebuffColliderExit(Debuff::Slow);
        } else {
            EXPECT_FLOAT_EQ(character->moveSlow(), 1.0f) << "back to full speed";
        }
        engine.RunFor(1.0);
        EXPECT_FLOAT_EQ(character->moveSlow(), 1.0f);
    }
}

TEST_F(DamageTest, StunWhileSlowedClearsTheSlow) {
    character->SetDebuff(Debuff::Slow, 0.3f, 2.0f);
    EXPECT_EQ(character->targetMoveSlow(), 0.3f);
    // No time passes between the slow and the checks, so the stun ended it and not its own 0.2 s
    // running out.
    character->SetDebuff(Debuff::Stun, 0.0f, 1.0f);
    EXPECT_FALSE(HasAny(character->currentDebuffs(), Debuff::Slow));
    EXPECT_EQ(character->targetMoveSlow(), 1.0f);
    engine.RunFor(1.1);
    EXPECT_FALSE(HasAny(character->currentDebuffs(), Debuff::Stun));
}

TEST_F(DamageTest, TintPriorityGoldThenRedThenBlueThenGreen) {
    struct Case { Debuff flags; bool invincible; platform::Color expected; };
    // Each of the three debuff rows adds a flag to those of the row before, so its colour has to
    // win over all the lower ones at once. In the last row gold has to win over Blaze.
    const Case cases[] = {
        {Debuff::None, false, platform::Color::White()},
        {Debuff::Poison, false, platform::Color(0, 1, 0, 1)},
        {Debuff::Poison | Debuff::Freezing, false, platform::Color(0, 0, 1, 1)},
        {Debuff::Poison | Debuff::Freezing | Debuff::Blaze, false, platform::Color(1, 0, 0, 1)},
        {Debuff::Blaze, true, platform::Color(1, 215.0f / 255.0f, 0, 1)},
    };
    for (const Case& c : cases) {
        character->isInvincible.Set(HeldFlag::Reason::Revival, c.invincible);
        // This sets the flags without starting timers or ticks. The colour is read with no frame
        // in between, so the change of flags has to refresh the tint by itself.
        character->SetCurrentDebuffs(c.flags);
        const platform::Color shown = BodyColor();
        EXPECT_FLOAT_EQ(shown.r, c.expected.r);
        EXPECT_FLOAT_EQ(shown.g, c.expected.g);
        EXPECT_FLOAT_EQ(shown.b, c.expected.b);
    }
}

TEST_F(DamageTest, HitFlashFadesInAQuarterSecondAndRestartsAtFull) {
    character->Parts()->HitEffect();
    engine.RunFor(0.1);
    // A linear fade over 0.25 s leaves 1 - 0.1 / 0.25 = 0.6.
    EXPECT_NEAR(skin->GetMaterial().GetFloat("_Hit"), 0.6f, 0.05f);
    character->Parts()->HitEffect();
    // The restart sets the value to 1 and doesn't add to the 0.6 still left.
    EXPECT_EQ(character->Parts()->hitValue, 1.0f);
    engine.RunFor(0.3);
    EXPECT_EQ(skin->GetMaterial().GetFloat("_Hit"), 0.0f);
}

TEST_F(DamageTest, FacingTurnsOnTheGroundPlane) {
    character->ResetDir(platform::Vector3(1, 0, 0));
    EXPECT_NEAR(character->GetTransform().EulerAngles().y, 90.0f, 1e-3f);
    // The height of 5 must be ignored: only the -z part counts, which is a yaw of 180 degrees.
    character->ResetDir(platform::Vector3(0, 5, -1));
    EXPECT_NEAR(character->GetTransform().EulerAngles().y, 180.0f, 1e-3f);
}

}  // namespace
}  // namespace game
