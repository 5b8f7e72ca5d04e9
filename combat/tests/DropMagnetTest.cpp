// The item magnet's pull on a drop.
#include "combat/CombatComponents.h"
#include "combat/drop/DropItem.h"
#include "foundation/resource/ResourceMgr.h"
#include "foundation/table/TableMgr.h"
#include "foundation/util/CustomMathf.h"
#include "platform/core/Engine.h"
#include "platform/registry/EngineServices.h"
#include "platform/registry/RegisterPlatformComponents.h"
#include "platform/time/Time.h"

#include <gtest/gtest.h>

namespace game {
namespace {

class DropMagnetTest : public ::testing::TestWithParam<float> {
protected:
    DropMagnetTest() : engine(platform::EngineSettings{.frameRate = 30.0f, .fixedDeltaTime = 0.02f, .seed = 3}) {
        platform::EngineServices::AddStandardSystems(engine);
        platform::RegisterPlatformComponents();
        RegisterCombatComponents();
        if (!TableMgr::isLoad()) {
            TableMgr::LoadingTable();
        }
    }

    ~DropMagnetTest() override { ResourceMgr::DestroyInstance(); }

    // The share of the way a drop 6 units out covers in the first second of its pull, when the
    // pull begins at the given game time.
    float ShareInFirstSecond(float pullStart) {
        engine.RunFor(pullStart);
        const ShopItemInfo* info = TableMgr::GetItemInfo(EItemType::Drop, "drop007");
        DropItem* drop = CustomMathf::Spawn<DropItem>(ResourceMgr::GetDropItem(info->modelName), {6.0f, 0.0f, 0.0f});
        drop->SetData(*info);
        platform::GameObject& marker = engine.ActiveScene().CreateObject("Player");
        drop->StartMagnet(marker.GetTransform());
        engine.RunFor(1.0f);
        return 1.0f - drop->GetTransform().Position().x / 6.0f;
    }

    platform::Engine engine;
};

TEST_P(DropMagnetTest, ThePullDependsOnTheTimeSinceItBeganNotOnTheAppsAge) {
    const float share = ShareInFirstSecond(GetParam());
    // 30 frames whose shares grow by dt x 0.007 / 6 each: about 1.8 % in all.
    EXPECT_GT(share, 0.015f);
    EXPECT_LT(share, 0.021f);
}

INSTANTIATE_TEST_SUITE_P(PullStart, DropMagnetTest, ::testing::Values(0.5f, 100.0f, 600.0f));

}  // namespace
}  // namespace game
