/*
 * Checks how an engine finds its systems by type and in what order it destroys them. The lookup
 * tests add systems and compare the pointer found with the reference that AddSystem gave back. The
 * shutdown test puts two systems in an engine of its own block; each asks Engine::Current() for
 * the other from its destructor and writes the answer to a Shutdown that outlives the engine.
 */
#include "platform/core/Engine.h"

#include <gtest/gtest.h>

#include <memory>

namespace platform {
namespace {

class InputSystem : public EngineSystem {};
class GamepadSystem final : public InputSystem {};

// Looks for the other system from its destructor, as a service that unregisters from another does.
struct Shutdown {
    // Both flags start at the opposite of what the test expects, so a destructor that did not run
    // would fail its check.
    bool                audioSawControls = false;
    bool                controlsSawAudio = true;
};

class ControlsSystem final : public EngineSystem {
public:
    explicit ControlsSystem(Shutdown& seen) : seen(seen) {}
    ~ControlsSystem() override;

private:
    Shutdown&           seen;
};

class AudioSystem final : public EngineSystem {
public:
    explicit AudioSystem(Shutdown& seen) : seen(seen) {}
    ~AudioSystem() override { seen.audioSawControls = Engine::Current().GetSystem<ControlsSystem>() != nullptr; }

private:
    Shutdown&           seen;
};

// Defined below AudioSystem because the lookup names that type, which is not yet declared where
// ControlsSystem is.
ControlsSystem::~ControlsSystem() {
    seen.controlsSawAudio = Engine::Current().GetSystem<AudioSystem>() != nullptr;
}

TEST(EngineSystemTest, SystemAddedAfterAMissedLookupIsFound) {
    Engine engine;
    // A lookup that remembered this null would make the next check fail.
    EXPECT_EQ(engine.GetSystem<InputSystem>(), nullptr);
    InputSystem& input = engine.AddSystem(std::make_unique<InputSystem>());
    EXPECT_EQ(engine.GetSystem<InputSystem>(), &input);
    EXPECT_EQ(engine.GetSystem<InputSystem>(), &input);   // asked again: the same answer
}

TEST(EngineSystemTest, LookupByBaseTypeFindsTheFirstSystemOfThatKind) {
    Engine engine;
    GamepadSystem& gamepad = engine.AddSystem(std::make_unique<GamepadSystem>());
    EXPECT_EQ(engine.GetSystem<InputSystem>(), &gamepad);
    // An exact match added later does not displace the derived system added first.
    engine.AddSystem(std::make_unique<InputSystem>());
    EXPECT_EQ(engine.GetSystem<InputSystem>(), &gamepad);
    EXPECT_EQ(engine.GetSystem<GamepadSystem>(), &gamepad);
}

TEST(EngineSystemTest, SystemsGoInOrderAndSeeOnlyTheLivingOnesAsTheyGo) {
    Shutdown seen;
    {
        Engine engine;
        engine.AddSystem(std::make_unique<AudioSystem>(seen));
        engine.AddSystem(std::make_unique<ControlsSystem>(seen));
        ASSERT_NE(engine.GetSystem<AudioSystem>(), nullptr);
        ASSERT_NE(engine.GetSystem<ControlsSystem>(), nullptr);
    }
    EXPECT_TRUE(seen.audioSawControls);    // the first to go still finds the later one
    EXPECT_FALSE(seen.controlsSawAudio);   // the later one no longer finds the first
}

}  // namespace
}  // namespace platform
