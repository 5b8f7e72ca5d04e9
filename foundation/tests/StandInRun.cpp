/*
 * Registers three save callbacks with GameDataMgr whose output depends on nothing but a shared
 * step counter, so a snapshot can be checked from a step number alone. Play advances the counter
 * and writes gold and score straight into the live data, while position, enemy counts and level
 * change only when the callbacks run. The expectation code recomputes both groups from the step it
 * is given.
 */
#include "foundation/tests/StandInRun.h"

#include "foundation/profile/GameDataMgr.h"

#include "platform/core/Component.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

// Carries no behaviour of its own; it is the component each save callback is registered with.
struct StandInManager : platform::Component {
    bool WantsUpdate() const override { return false; }
};

std::string CallName(const char* who, bool isPause) {
    return std::string(who) + (isPause ? " pause" : " quit");
}

}  // namespace

StandInRun::StandInRun(platform::Scene& scene) : managers(&scene.CreateObject("IngameManagers")) {
    GameDataMgr::currentLoadLevel = Scene::Ingame;
    AddSavers();
}

void StandInRun::AddSavers() {
    auto& player = managers->AddComponent<StandInManager>();
    auto& enemies = managers->AddComponent<StandInManager>();
    auto& abilities = managers->AddComponent<StandInManager>();
    // The callbacks copy the shared pointer instead of capturing this, so one that is still
    // registered after the run object is gone writes into live state.
    GameDataMgr::AddIngameSaveCallback(player, [state = state](bool isPause) {
        state->calls.push_back(CallName("player", isPause));
        const float step = static_cast<float>(state->step);
        GameDataMgr::ingameData.playerInfo.characterPosition = {step, 0.0f, -step};
    });
    GameDataMgr::AddIngameSaveCallback(enemies, [state = state](bool isPause) {
        state->calls.push_back(CallName("enemies", isPause));
        GameDataMgr::ingameData.enemyInfo.enemyCount = state->step * 3;
        // Integer division keeps the wave at 1 for steps 0 to 4, makes it 2 at step 5 and 3 at
        // step 12.
        GameDataMgr::ingameData.enemyInfo.waveCount = 1 + state->step / 5;
    });
    GameDataMgr::AddIngameSaveCallback(abilities, [state = state](bool isPause) {
        state->calls.push_back(CallName("abilities", isPause));
        GameDataMgr::ingameData.playerInfo.level = state->step;
    });
}

void StandInRun::Play(int steps) {
    for (int i = 0; i < steps; ++i) {
        ++state->step;
        GameDataMgr::ingameData.playerInfo.gold = GoldAt(state->step);
        GameDataMgr::ingameData.playerInfo.score = ScoreAt(state->step);
    }
}

// Holds only if the savers ran at this very step: after a Play with no save, gold and score are
// already ahead of the other fields.
void StandInRun::ExpectSnapshotAt(const IngameData& snapshot, int step) {
    const float at = static_cast<float>(step);
    EXPECT_EQ(snapshot.playerInfo.characterPosition, Vecter(at, 0.0f, -at)) << "player saver, step " << step;
    EXPECT_EQ(snapshot.enemyInfo.enemyCount, step * 3) << "enemy saver, step " << step;
    EXPECT_EQ(snapshot.enemyInfo.waveCount, 1 + step / 5) << "enemy saver, step " << step;
    EXPECT_EQ(snapshot.playerInfo.level, step) << "ability saver, step " << step;
    EXPECT_EQ(snapshot.playerInfo.gold, GoldAt(step)) << "step " << step;
    EXPECT_EQ(snapshot.playerInfo.score, ScoreAt(step)) << "step " << step;
}

}  // namespace game::testing
