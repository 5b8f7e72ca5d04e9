#pragma once

#include "foundation/profile/IngameData.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

#include <memory>
#include <string>
#include <vector>

namespace game::testing {

// A run played by stand-ins of the player manager, the wave director and the ability manager:
// their savers write their parts of the snapshot from the run's step, as the real ones write
// theirs from the scene. Play changes what the game writes into the snapshot as it happens (the
// run's gold and score). Every saver call is recorded as "player pause", "enemies quit"...
class StandInRun {
public:
    // Enters the game scene and adds the three savers in the session's order.
    explicit            StandInRun(platform::Scene& scene);

    // Adds the three savers again, as a new session does after the chain was emptied.
    void                AddSavers();
    void                Play(int steps = 1);
    int                 Step() const { return state->step; }
    const std::vector<std::string>& Calls() const { return state->calls; }
    void                ClearCalls() { state->calls.clear(); }
    platform::GameObject& Managers() const { return *managers; }

    // The snapshot fields the savers and Play write, as they are after the given step.
    static void         ExpectSnapshotAt(const IngameData& snapshot, int step);
    static int          GoldAt(int step) { return step * 10; }
    static int          ScoreAt(int step) { return step * 100; }

private:
    struct State {
        int                      step = 0;
        std::vector<std::string> calls;
    };

    std::shared_ptr<State> state = std::make_shared<State>();
    platform::GameObject*  managers = nullptr;  // owned by the scene
};

}  // namespace game::testing
