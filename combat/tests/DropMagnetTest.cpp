// The item magnet's pull on a drop, into the shipped player body, which picks it up on touch.
#include "combat/CombatComponents.h"
#include "combat/drop/DropItem.h"
#include "combat/player/PlayerCharacter.h"
#include "foundation/profile/GameDataMgr.h"
#include "foundation/resource/ResourceMgr.h"
#include "foundation/table/TableMgr.h"
#include "foundation/util/CustomMathf.h"
#include "platform/assets/Instantiate.h"
#include "platform/core/Engine.h"
#include "platform/registry/EngineServices.h"
#include "platform/registry/RegisterPlatformComponents.h"
#include "platform/time/Time.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// An engine at a frame rate, the game's fixed step, the "Player" body at the origin and, after
// the app has run a while, a gold drop 6 units out being pulled in.
struct MagnetRig {
    explicit MagnetRig(float frameRate)
        : engine(platform::EngineSettings{.frameRate = frameRate, .fixedDeltaTime = 0.02f, .seed = 3}) {
        platform::EngineServices::AddStandardSystems(engine);
        platform::RegisterPlatformComponents();
        RegisterCombatComponents();
        if (!TableMgr::isLoad()) {
            TableMgr::LoadingTable();
        }
        GameDataMgr::ingameData = IngameData{};
        player = platform::Instantiate(*ResourceMgr::GetCharacterController("Player"))->GetComponent<PlayerCharacter>();
    }
    ~MagnetRig() { ResourceMgr::DestroyInstance(); }

    // Seconds from the pull's start to the pick-up.
    double PullTime(double appAge) {
        engine.RunFor(appAge);
        const ShopItemInfo* info = TableMgr::GetItemInfo(EItemType::Drop, "drop007");
        drop = CustomMathf::Spawn<DropItem>(ResourceMgr::GetDropItem(info->modelName), {6.0f, 0.0f, 0.0f});
        drop->SetData(*info);
        engine.RunFrame();
        drop->StartMagnet(player->GetTransform());
        const double start = platform::Time::TimeAsDouble();
        const platform::Ref<DropItem> pulled(drop);
        if (!engine.RunUntil([&pulled] { return !pulled; }, 5.0)) {
            return -1.0;
        }
        return platform::Time::TimeAsDouble() - start;
    }

    platform::Engine    engine;
    PlayerCharacter*    player = nullptr;
    DropItem*           drop = nullptr;
};

TEST(DropMagnetTest, APulledDropReachesThePlayerInAFractionOfASecondAtAnyAgeAndFrameRate) {
    struct Case { float frameRate; double appAge; };
    const Case cases[] = {{60.0f, 0.5}, {60.0f, 100.0}, {60.0f, 600.0}, {30.0f, 0.5}, {144.0f, 0.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frameRate << " frames a second, " << c.appAge << " s in");
        MagnetRig rig(c.frameRate);
        const int gold = GameDataMgr::ingameData.playerInfo.gold;
        const double seconds = rig.PullTime(c.appAge);
        // 12 % of what is left each 60th of a second: within touch of the body after some 15.
        EXPECT_GT(seconds, 0.1);
        EXPECT_LT(seconds, 0.4);
        EXPECT_GT(GameDataMgr::ingameData.playerInfo.gold, gold) << "picked up by the body it was pulled to";
    }
}

}  // namespace
}  // namespace game
