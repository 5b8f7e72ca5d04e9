#pragma once

#include "foundation/table/ShopTypes.h"

#include <span>
#include <string>
#include <string_view>

namespace game {

// The events the game raises, each with its exact texts, so that every screen that raises one
// reports it the same way. All go through FacebookManager.
class AnalyticsEvents {
public:
                        AnalyticsEvents() = delete;

    // Custom events.
    static void         StageClear(int waveCount);
    static void         GachaPlay(int goldPrice);
    static void         RevivalAdReward(int crystals);
    static void         LobbyAdReward(int cash);
    static void         RewardBoxClaimed(int gold);
    static void         ResultAdDoubled(int goldBeforeDoubling);

    // Spends of the virtual currency.
    static void         ChargeShopGold(int goldAmount, int crystalPrice);
    // modelName as the item record holds it; "Item_Product_" is taken out.
    static void         BuyRunItem(std::string_view modelName, float price);
    static void         BuySkill(std::string_view modelName, float price);
    // An item-shop purchase; itemName as the item shop forms it.
    static void         BuyShopItem(ShopModel model, std::string_view itemName, float price);
    // A new run pays for its selected run items and skills: one BuyItem pair for each, in order,
    // priced by the shop-buy table. An id without its records is logged and skipped.
    static void         RunStartPurchases(std::span<const std::string> selectItem,
                                          std::span<const std::string> selectSkills);

    // A crystal pack bought in the store.
    static void         ChargeShopDia(std::string_view productId, float priceAmount, std::string_view currencyCode);

    // "Character", "Weapon", "Pet", "Item" or "Skill".
    static std::string_view ShopModelName(ShopModel model);
};

}  // namespace game
