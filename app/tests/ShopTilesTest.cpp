// The item shop's tiles in the whole game, where the pets' own behaviours exist to be removed.
#include "app/tests/BootedGameFixture.h"
#include "lobby/ItemShop.h"
#include "lobby/ShopItem.h"
#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorControllerRegistry.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UiTestDriver.h"

#include <gtest/gtest.h>

#include <vector>

namespace game {
namespace {

using ShopTilesTest = BootedGameFixture;

bool DrawsOrAnimates(const platform::Component& component) {
    return dynamic_cast<const platform::Transform*>(&component) != nullptr ||
           dynamic_cast<const platform::Renderer*>(&component) != nullptr ||
           dynamic_cast<const platform::Animator*>(&component) != nullptr ||
           dynamic_cast<const platform::Animation*>(&component) != nullptr;
}

// A pet tile keeps only what draws and animates the pet (no AI, no agent that would walk it off
// the tile); a skin tile stands in the shop's own pose.
TEST_F(ShopTilesTest, PetTilesArePicturesAndSkinTilesTakeTheShopsPose) {
    BootToLobby();
    ASSERT_TRUE(platform::UiTestDriver::PressButton("UI Root/ItemShop/ShopButton/btShop"));
    Engine().RunFor(0.6);
    const ItemShop& shop = *LobbyMain::instance->itemShop;
    const std::vector<ShopItem*> pets = shop.Tiles(ItemShop::kPetTab);
    ASSERT_FALSE(pets.empty());
    for (const ShopItem* tile : pets) {
        ASSERT_NE(tile->Model(), nullptr) << tile->value;
        for (const auto& component : tile->Model()->Components()) {
            EXPECT_TRUE(DrawsOrAnimates(*component)) << tile->value << " keeps a behaviour";
        }
    }
    ASSERT_FALSE(shop.characterDefaultAnim.empty()) << "the scene gives the shop its pose";
    const auto pose = platform::AnimatorControllerRegistry::Current()->Find(shop.characterDefaultAnim);
    ASSERT_NE(pose, nullptr);
    for (const ShopItem* tile : shop.Tiles(ItemShop::kCharacterTab)) {
        const platform::Animator* animator =
            tile->Model() != nullptr ? tile->Model()->GetComponentInChildren<platform::Animator>(true) : nullptr;
        ASSERT_NE(animator, nullptr) << tile->value;
        EXPECT_EQ(animator->Controller(), pose) << tile->value;
    }
}

}  // namespace
}  // namespace game
