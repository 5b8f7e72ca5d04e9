#include "combat/player/PlayerCharacter.h"
#include "combat/run/PlayerAbilityMgr.h"
#include "combat/run/PlayerMgr.h"
#include "foundation/ui/LobbyMono.h"
#include "foundation/ui/RegisterFoundationUiComponents.h"
#include "platform/base/Random.h"
#include "platform/time/Time.h"
#include "platform/ui/Label.h"
#include "stage/session/IngameMgr.h"
#include "stage/tests/StageTestRig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace game {
namespace {

// Answers what the session sends the revival popup and the result screen, and counts it.
class SessionPanelProbe : public LobbyMono {
public:
    int                 revivalOffers = 0;
    int                 resultOpens = 0;

protected:
    void                Awake() override {
                            RegisterMessage("ShowRevivalSelection", [this] { ++revivalOffers; });
                            RegisterMessage("ShowResult", [this] { ++resultOpens; });
                        }
};

// The game scene with a session whose popup and result screen are probes.
struct SessionRig {
    SessionRig() : stage(false) {
        RegisterFoundationUiComponents();
        stage.LoadStage();
        platform::Scene& scene = stage.engine.ActiveScene();
        platform::GameObject& popupObject = scene.CreateObject("RevivalSelection");
        popup = &popupObject.AddComponent<SessionPanelProbe>();
        platform::GameObject& countObject = scene.CreateObject("lbCount", &popupObject.GetTransform());
        count = &countObject.AddComponent<platform::Label>();
        platform::GameObject& resultObject = scene.CreateObject("IngameResult");
        result = &resultObject.AddComponent<SessionPanelProbe>();
        platform::GameObject& holder = scene.CreateObject("IngameMgr");
        holder.SetActive(false);
        session = &holder.AddComponent<IngameMgr>();
        session->revialSelection = &popupObject;
        session->result = &resultObject;
        holder.SetActive(true);
        stage.engine.RunFrame();
    }

    void Die() { session->PlayerDead(*PlayerMgr::Instance().playerCharacter); }

    StageRig            stage;
    SessionPanelProbe*  popup = nullptr;
    SessionPanelProbe*  result = nullptr;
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
        labels.push_back(rig.count->Text());
    }
    EXPECT_EQ(labels, (std::vector<std::string>{caption + " : 3", caption + " : 2", caption + " : 1"}));
    EXPECT_EQ(rig.popup->revivalOffers, 3);
    EXPECT_EQ(rig.result->resultOpens, 0);
    EXPECT_FALSE(IngameMgr::isResult);

    rig.Die();
    EXPECT_EQ(rig.popup->revivalOffers, 3);
    EXPECT_EQ(rig.result->resultOpens, 1);
    EXPECT_TRUE(IngameMgr::isResult);
    EXPECT_FLOAT_EQ(platform::Time::TimeScale(), 1.0f);
}

TEST(IngameSession, TheResultOpensOncePerRun) {
    SessionRig rig;
    rig.session->ShowResult();
    rig.session->ShowResult();
    EXPECT_EQ(rig.result->resultOpens, 1);
}

TEST(IngameSession, SaversRunInOrderUntilTheResult) {
    SessionRig rig;
    ASSERT_EQ(GameDataMgr::ingameSaveCallback.size(), 3u);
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
    player.isDead = true;
    EXPECT_FALSE(GameDataMgr::IsIngameSaveLive());
    player.isDead = false;
    EXPECT_TRUE(GameDataMgr::IsIngameSaveLive());
}

TEST(IngameSession, UnloadingTheSceneEmptiesTheSaveChain) {
    SessionRig rig;
    rig.stage.engine.Scenes().Add(2, "Lobby", [](platform::Scene&) {});
    rig.stage.engine.LoadSceneImmediate(2);
    EXPECT_TRUE(GameDataMgr::ingameSaveCallback.empty());
    EXPECT_FALSE(GameDataMgr::ingameSaveGate);
}

TEST(IngameSession, LeavingDropsTheRunAndLoadsEitherLobby) {
    std::vector<int> reached;
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        SessionRig rig;
        int loaded = -1;
        for (int index : {2, 3}) {
            rig.stage.engine.Scenes().Add(index, "Lobby" + std::to_string(index),
                                          [&loaded, index](platform::Scene&) { loaded = index; });
        }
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
