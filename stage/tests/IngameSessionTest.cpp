/*
 * Checks how the session ends a run: revival offers that run out, a result that opens and pays
 * once, the chain of savers behind the run snapshot, and the way out to a lobby. SessionRig builds
 * a small scene by hand and wires the popup and the result screen into the session, so that a case
 * can call the session directly. Outcomes are read from those objects and from the static state of
 * GameDataMgr and IngameMgr. Each case builds its rig before it touches that shared state.
 */
#include "combat/player/PlayerCharacter.h"
#include "combat/run/PlayerAbilityMgr.h"
#include "combat/run/PlayerMgr.h"
#include "foundation/ui/RegisterFoundationUiComponents.h"
#include "platform/base/Random.h"
#include "platform/storage/ScopedDataFolder.h"
#include "platform/time/Time.h"
#include "platform/ui/Label.h"
#include "stage/screens/IngameResult.h"
#include "stage/screens/RevivalSelection.h"
#include "stage/session/IngameMgr.h"
#include "stage/tests/StageTestRig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace game {
namespace {

// The game scene with a session, its revival popup and its result screen (without widgets).
struct SessionRig {
    SessionRig() : stage(false) {
        // Registration comes before LoadStage and before the popup, label and result components
        // are added.
        RegisterFoundationUiComponents();
        stage.LoadStage();
        platform::Scene& scene = stage.engine.ActiveScene();
        platform::GameObject& popupObject = scene.CreateObject("RevivalSelection");
        popup = &popupObject.AddComponent<RevivalSelection>();
        count = &scene.CreateObject("lbCount", &popupObject.GetTransform()).AddComponent<platform::Label>();
        popup->lbCount = count;
        result = &scene.CreateObject("IngameResult").AddComponent<IngameResult>();
        platform::GameObject& holder = scene.CreateObject("IngameMgr");
        // The holder is inactive while the session is added and wired, so the session does not
        // start up with its popup and result still unset. Switching it on afterwards, followed by
        // one frame, starts it complete.
        holder.SetActive(false);
        session = &holder.AddComponent<IngameMgr>();
        session->revialSelection = popup;
        session->result = result;
        holder.SetActive(true);
        stage.engine.RunFrame();
    }

    // Reports the death straight to the session without any damage to the player, so a case can
    // repeat it as often as it needs.
    void Die() { session->PlayerDead(*PlayerMgr::Instance().playerCharacter); }
    bool PopupShown() const { return popup->GetGameObject().ActiveSelf(); }
    bool ResultShown() const { return result->GetGameObject().ActiveSelf(); }

    platform::ScopedDataFolder folder;  // first: the run's result is saved
    StageRig            stage;
    // These four point into the stage's scene and do not own anything. They must not be used once
    // a case has loaded another scene.
    RevivalSelection*   popup = nullptr;
    IngameResult*       result = nullptr;
    platform::Label*    count = nullptr;
    IngameMgr*          session = nullptr;
};

TEST(IngameSession, ThreeRevivalOffersThenTheResult) {
    SessionRig rig;
    ASSERT_TRUE(PlayerMgr::Instance().playerCharacter);
    const std::string caption = TableMgr::LocalizeString(IngameMgr::kRevivalCountKey);
    std::vector<std::string> labels;
    for (int death = 0; death < 3; ++death) {
        rig.Die();
        // The label is copied after each death because the next offer overwrites it.
        labels.push_back(rig.count->Text());
    }
    EXPECT_EQ(labels, (std::vector<std::string>{caption + " : 3", caption + " : 2", caption + " : 1"}));
    EXPECT_TRUE(rig.PopupShown());
    EXPECT_FALSE(rig.ResultShown());
    EXPECT_FALSE(IngameMgr::isResult);

    // The fourth death must leave the caption of the third offer untouched and open the result
    // instead, with time running at normal speed.
    rig.Die();
    EXPECT_EQ(rig.count->Text(), caption + " : 1") << "no fourth offer";
    EXPECT_TRUE(rig.ResultShown());
    EXPECT_TRUE(IngameMgr::isResult);
    EXPECT_FLOAT_EQ(platform::Time::TimeScale(), 1.0f);
}

TEST(IngameSession, TheResultOpensOncePerRunAndPaysTheRunOnce) {
    SessionRig rig;
    GameDataMgr::ingameData.playerInfo.gold = 70;
    const int before = GameDataMgr::playerData.gold;
    rig.session->ShowResult();
    // The second call must change nothing: 70 gold is added once, not 140, and the ranking gets a
    // single entry.
    rig.session->ShowResult();
    EXPECT_TRUE(rig.ResultShown());
    EXPECT_EQ(GameDataMgr::playerData.gold, before + 70);
    EXPECT_EQ(GameDataMgr::rankingDatas.size(), 1u);
}

TEST(IngameSession, SaversRunInOrderUntilTheResult) {
    SessionRig rig;
    ASSERT_EQ(GameDataMgr::ingameSaveCallback.size(), 3u);
    // The order is part of what is checked: player manager, enemy manager, ability manager. The
    // casts bring the pointers to the component base, the type the owners are compared as.
    EXPECT_EQ(GameDataMgr::ingameSaveCallback[0].owner.Get(), static_cast<platform::Component*>(&PlayerMgr::Instance()));
    EXPECT_EQ(GameDataMgr::ingameSaveCallback[1].owner.Get(), static_cast<platform::Component*>(&EnemyMgr::Instance()));
    EXPECT_EQ(GameDataMgr::ingameSaveCallback[2].owner.Get(),
              static_cast<platform::Component*>(&PlayerAbilityMgr::Instance()));
    EXPECT_TRUE(GameDataMgr::IsIngameSaveLive());
    rig.session->ShowResult();
    EXPECT_FALSE(GameDataMgr::IsIngameSaveLive());
}

TEST(IngameSession, ADeadPlayerKeepsTheStoredSnapshot) {
    SessionRig rig;
    PlayerCharacter& player = *PlayerMgr::Instance().playerCharacter;
    // The flag is flipped directly and the answer follows both ways, so the gate looks at the
    // player at the time of the question and does not remember an earlier death.
    player.isDead = true;
    EXPECT_FALSE(GameDataMgr::IsIngameSaveLive());
    player.isDead = false;
    EXPECT_TRUE(GameDataMgr::IsIngameSaveLive());
}

TEST(IngameSession, UnloadingTheSceneEmptiesTheSaveChain) {
    SessionRig rig;
    rig.stage.engine.Scenes().Add(2, "Lobby", [](platform::Scene&) {});
    rig.stage.engine.LoadSceneImmediate(2);
    // The chain and its gate belong to the game scene; if they outlived it, a save made in the
    // lobby would still consult a run that is gone.
    EXPECT_TRUE(GameDataMgr::ingameSaveCallback.empty());
    EXPECT_FALSE(GameDataMgr::ingameSaveGate);
}

TEST(IngameSession, LeavingDropsTheRunAndLoadsEitherLobby) {
    std::vector<int> reached;
    // The lobby is picked at random, so twelve seeds are tried and both scenes must turn up at
    // least once among them. Each round has a rig of its own, as a run can be left only once.
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        SessionRig rig;
        int loaded = -1;
        for (int index : {2, 3}) {
            rig.stage.engine.Scenes().Add(index, "Lobby" + std::to_string(index),
                                          [&loaded, index](platform::Scene&) { loaded = index; });
        }
        // Seeding comes after the rig is built, so random numbers drawn during construction cannot
        // shift the choice.
        platform::Random::InitState(seed);
        rig.session->ShowResult();
        rig.session->ResetFadeIn();
        EXPECT_FALSE(GameDataMgr::isContinueState);
        rig.stage.RunUntil([&loaded] { return loaded != -1; }, 5.0f);
        reached.push_back(loaded);
    }
    EXPECT_NE(std::find(reached.begin(), reached.end(), 2), reached.end());
    EXPECT_NE(std::find(reached.begin(), reached.end(), 3), reached.end());
}

}  // namespace
}  // namespace game
