/*
 * Checks the panel of other games and its tiles in a running engine with a fake device. The panel
 * draws its tiles from the packages held by MoreGameManager, so the panel tests fill that list
 * first, then create the panel from its prefab and hand it the lobby object and the message to
 * send on closing. The tile tests leave the panel out and look at the store addresses that reach
 * the fake device or at the installed badge.
 */
#include "services/moregame/MoreGameContainer.h"

#include "foundation/common/Common.h"
#include "platform/assets/Instantiate.h"
#include "platform/assets/Resources.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/sdk/FakeDeviceInfo.h"
#include "platform/ui/Grid.h"
#include "platform/ui/RegisterUiComponents.h"
#include "services/RegisterServicesComponents.h"
#include "services/moregame/MoreGameItemContainer.h"
#include "services/moregame/MoreGameManager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace game {
namespace {

// The lobby's side of the close message.
class CloseListener : public platform::Component {
public:
    // The handler keeps the pointer, so the counter must still exist whenever the message is sent.
    void Listen(int* count) {
        RegisterMessage("OnCloseMoreGame", [count] { ++*count; });
    }
};

class MoreGameContainerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Component types are registered before a prefab is loaded, so that the prefab's
        // components can be created by type.
        RegisterServicesComponents();
        platform::RegisterUiComponents();
        platform::Screen::SetSize(1024, 768);
        auto fake = std::make_unique<platform::FakeDeviceInfo>();
        device = fake.get();
        platform::DeviceInfo::Install(std::move(fake));
    }
    void TearDown() override {
        platform::DeviceInfo::Install(nullptr);
        // Closing the panel sets this shared flag, so it is put back for the next test.
        Common::isFirstShowMoreGame = false;
    }

    // Replaces the manager's list with packages named com.a.p0, com.a.p1 and so on, all different
    // so that tiles can be told apart. The returned component belongs to the scene's object and
    // lives no longer than it.
    MoreGameContainer& Panel(int packages) {
        MoreGameManager& manager = MoreGameManager::Instance();
        manager.moreGamePackages.clear();
        for (int i = 0; i < packages; ++i) {
            manager.moreGamePackages.push_back(MoreGamePackage{"com.a.p" + std::to_string(i), "", "", {}});
        }
        const platform::PrefabRef prefab = platform::Resources::LoadPrefab("UI/MoreGamePanel");
        EXPECT_TRUE(prefab);
        platform::GameObject* object = platform::InstantiateInScene(*prefab, engine.ActiveScene());
        return *object->GetComponent<MoreGameContainer>();
    }

    // A set drops repeated ids, so its size equals the tile count only when no game is shown
    // twice.
    std::set<std::string> TileIds(const MoreGameContainer& panel) const {
        std::set<std::string> ids;
        for (const platform::Transform* child : panel.itemGrid->GetTransform().Children()) {
            ids.insert(child->GetGameObject().GetComponent<MoreGameItemContainer>()->moreGamePackage.aosPackage);
        }
        return ids;
    }

    platform::FakeDeviceInfo* device = nullptr;
    platform::Engine    engine{platform::EngineSettings{.frameRate = 30.0f}};
    // Created from the engine's scene, so engine has to be declared before it.
    platform::GameObject& lobby = engine.ActiveScene().CreateObject("Lobby");
};

struct TileCase {
    int                 packages;
    std::size_t         tiles;
};

class TileCounts : public MoreGameContainerTest, public ::testing::WithParamInterface<TileCase> {};

TEST_P(TileCounts, ShowsDistinctGamesUpToTwelve) {
    MoreGameContainer& panel = Panel(GetParam().packages);
    panel.SetMoreGame(platform::Ref<platform::GameObject>(&lobby), "OnCloseMoreGame");
    ASSERT_TRUE(panel.itemGrid);
    EXPECT_EQ(panel.itemGrid->GetTransform().Children().size(), GetParam().tiles);
    EXPECT_EQ(TileIds(panel).size(), GetParam().tiles) << "every tile a different game";
}

// 20 packages are cut to 12 tiles, 12 fill the limit exactly, 5 stay 5 and 0 leaves an empty grid.
INSTANTIATE_TEST_SUITE_P(Cases, TileCounts,
                         ::testing::Values(TileCase{20, 12}, TileCase{12, 12}, TileCase{5, 5}, TileCase{0, 0}));

TEST_F(MoreGameContainerTest, CloseNotifiesTheLobbyOnceAndEmptiesTheGrid) {
    int closes = 0;
    lobby.AddComponent<CloseListener>().Listen(&closes);
    MoreGameContainer& panel = Panel(5);
    panel.SetMoreGame(platform::Ref<platform::GameObject>(&lobby), "OnCloseMoreGame");
    panel.GetGameObject().SendMessage("OnClose");
    engine.RunFrames(1);
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(panel.itemGrid->GetTransform().Children().empty());
    EXPECT_TRUE(Common::isFirstShowMoreGame);
}

TEST_F(MoreGameContainerTest, WideScreenWidensCellsAndTiles) {
    // Has to come before Panel and SetMoreGame, to replace the 4:3 size from SetUp before the
    // panel lays itself out.
    platform::Screen::SetSize(1920, 1080);
    MoreGameContainer& panel = Panel(3);
    panel.SetMoreGame(platform::Ref<platform::GameObject>(&lobby), "OnCloseMoreGame");
    EXPECT_FLOAT_EQ(panel.itemGrid->cellWidth, MoreGameContainer::kWideCellWidth);
    EXPECT_FLOAT_EQ(panel.itemGrid->GetTransform().Children().front()->LocalScale().x, 1.2f);
}

TEST_F(MoreGameContainerTest, TileOpensOnlyWellFormedStoreAddresses) {
    MoreGameItemContainer& tile = lobby.AddComponent<MoreGameItemContainer>();
    tile.SetItem(MoreGamePackage{"com.maker.game", "", "", {}}, nullptr, "OnClose");
    tile.OnClickItem();
    // This id would add a parameter of its own to the store address. Comparing the full list
    // afterwards shows that it opened nothing.
    tile.SetItem(MoreGamePackage{"com.x&referrer=evil", "", "", {}}, nullptr, "OnClose");
    tile.OnClickItem();
    EXPECT_EQ(device->OpenedInStore(), std::vector<std::string>{"market://details?id=com.maker.game"});
}

TEST_F(MoreGameContainerTest, BadgeShowsOnlyForInstalledGames) {
    device->SetInstalled("com.a.p1");
    const platform::PrefabRef prefab = platform::Resources::LoadPrefab("UI/MoreGameItem");
    ASSERT_TRUE(prefab);
    for (const auto& [id, installed] : {std::pair{"com.a.p1", true}, std::pair{"com.a.p2", false}}) {
        platform::GameObject* object = platform::InstantiateInScene(*prefab, engine.ActiveScene());
        MoreGameItemContainer& tile = *object->GetComponent<MoreGameItemContainer>();
        tile.SetItem(MoreGamePackage{id, "", "", {}}, nullptr, "OnClose");
        ASSERT_TRUE(tile.gotItButton);
        EXPECT_EQ(tile.gotItButton->ActiveSelf(), installed) << id;
    }
}

}  // namespace
}  // namespace game
