// Enemies as the wave director puts them on the field of the shipped game scene.
#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "stage/EnemyMgr.h"
#include "stage/tests/ScreensRig.h"

#include <gtest/gtest.h>

#include <vector>

namespace game::testing {
namespace {

struct SpawnedEnemyTest : ::testing::Test, ScreensRig {
    void SetUp() override { EnterRun(); }

    EnemyMgr& Director() const { return *EnemyMgr::_instance; }
    std::string FirstKind() const { return Director().stageInfo.waveInfos.front().enemyInfos.front().enemyId; }
    static NpcCharacter& Newest() { return *EnemyMgr::enemyList.back(); }
    // The renderers at and under an object that take shadows.
    static int Receivers(const platform::GameObject& object) {
        int receivers = 0;
        for (const platform::MeshRenderer* renderer : object.GetComponentsInChildren<platform::MeshRenderer>()) {
            receivers += renderer->ReceiveShadows() ? 1 : 0;
        }
        return receivers;
    }
};

// While the player rides the mech the enemies chase the mech, but a new one still turns to
// face the player character as it arrives.
TEST_F(SpawnedEnemyTest, ANewEnemyFacesThePlayerCharacterEvenWhileTheMechIsTheTarget) {
    Player().GetTransform().SetPosition(platform::Vector3(4.0f, 0.0f, 0.0f));
    platform::GameObject& mechObject = Engine().ActiveScene().CreateObject("Mech");
    mechObject.GetTransform().SetPosition(platform::Vector3(-30.0f, 0.0f, 0.0f));
    EnemyMgr::SetEnemyTarget(mechObject.AddComponent<StandInPlayer>());

    ASSERT_TRUE(Director().SettingEnemy(FirstKind(), 1, "normal"));
    NpcCharacter& enemy = Newest();
    EXPECT_TRUE(enemy.GetGameObject().ActiveSelf()) << "on the field once placed";
    EXPECT_TRUE(enemy.DeadCallback) << "wired to the director before it came on";
    platform::Vector3 towards = Player().GetTransform().Position() - enemy.GetTransform().Position();
    towards.y = 0.0f;
    EXPECT_GT(platform::Vector3::Dot(enemy.GetTransform().Forward(), towards.Normalized()), 0.99f);
}

// A character never takes its own shadow; the ground it stands on does.
TEST_F(SpawnedEnemyTest, CharactersDoNotReceiveShadowsAndTheGroundDoes) {
    ASSERT_TRUE(Director().SettingEnemy(FirstKind(), 1, "normal"));
    Engine().RunFrames(2);
    EXPECT_EQ(Receivers(Newest().GetGameObject()), 0) << "the enemy";
    EXPECT_EQ(Receivers(Player().GetGameObject()), 0) << "the player's body";
    const platform::GameObject* ground = platform::GameObject::Find("Ground");
    ASSERT_NE(ground, nullptr);
    EXPECT_GT(Receivers(*ground), 0);
}

}  // namespace
}  // namespace game::testing
