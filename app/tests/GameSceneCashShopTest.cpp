/*
 * Takes a player without gold through death, the revival popup, the cash shop and back again in a
 * headless game. Buttons are pressed by object path through UiTestDriver, and Shown then tells
 * which screen is up. Frames are run after the hit, the purchase and the close, so that the game
 * can react before the next check.
 */
#include "app/GameScenes.h"
#include "app/HeadlessGame.h"
#include "combat/run/PlayerMgr.h"
#include "combat/player/PlayerCharacter.h"
#include "foundation/profile/GameDataMgr.h"
#include "lobby/cashshop/CashShop.h"
#include "platform/core/Engine.h"
#include "platform/storage/ScopedDataFolder.h"
#include "platform/ui/UiTestDriver.h"
#include "stage/screens/RevivalSelection.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using platform::UiTestDriver;

// An object that does not exist and one hidden by itself or a parent both count as not shown.
bool Shown(const char* path) {
    const platform::GameObject* object = platform::GameObject::Find(path);
    return object != nullptr && object->ActiveInHierarchy();
}

// The game scene's own cash shop, the lobby's template with the lobby's code behind it, reached
// from the revival popup when the gold is short: its close button brings the popup back.
TEST(GameSceneCashShop, OpensOnTheShortPageFromTheRevivalAndItsCloseButtonGoesBack) {
    const platform::ScopedDataFolder folder;
    HeadlessGame game(1, 30.0f);
    platform::Engine& engine = game.Engine();
    GameDataMgr::LoadData();
    // Set after LoadData, so the loaded profile does not replace it, and before the scene starts.
    GameDataMgr::playerData.gold = 0;
    engine.LoadSceneImmediate(static_cast<int>(BuildIndex::Ingame));
    engine.RunFor(1.0);
    PlayerCharacter& player = *PlayerMgr::Instance().playerCharacter;
    // One point more than the health left, so the hit is meant to kill whatever the character's
    // health is.
    player.Hit(player.Health + 1, false, false);
    engine.RunFrame();
    ASSERT_TRUE(Shown("RevivalSelection"));

    ASSERT_TRUE(UiTestDriver::PressButton("RevivalSelection/Frame/GoldOffer/btGold"));
    ASSERT_TRUE(UiTestDriver::PressButton("UI Root/Popup/Frame/Choose/Ok"));
    engine.RunFrames(2);
    ASSERT_TRUE(Shown("UI Root/CashShop"));
    const CashShop& shop = *platform::GameObject::Find("UI Root/CashShop")->GetComponent<CashShop>();
    EXPECT_TRUE(shop.tfGoldList->GetGameObject().ActiveInHierarchy()) << "the page the player was short of";
    EXPECT_GT(shop.tfGoldList->ChildCount(), 0) << "the shop's rows are its own";

    ASSERT_TRUE(UiTestDriver::PressButton("UI Root/CashShop/Frame/Close"));
    engine.RunFrame();
    EXPECT_FALSE(Shown("UI Root/CashShop"));
    EXPECT_TRUE(Shown("RevivalSelection")) << "the popup is back on top";
    EXPECT_TRUE(UiTestDriver::PressButton("RevivalSelection/Frame/btJump")) << "and takes presses again";
}

}  // namespace
}  // namespace game
