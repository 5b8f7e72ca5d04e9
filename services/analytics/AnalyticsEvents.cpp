/*
 * Turns game events into calls on the FacebookManager singleton, fixing the wording of each so
 * that reports stay comparable. Rewards and progress go out as plain custom events, spends of game
 * currency through LogAppEventBuyItem, and a store purchase through LogPurchase. RunStartPurchases
 * is the one method that looks things up: it resolves ids in the tables and hands the results to
 * BuyRunItem and BuySkill. No state is kept here.
 */
#include "services/analytics/AnalyticsEvents.h"

#include "foundation/table/TableMgr.h"
#include "platform/base/Log.h"
#include "services/analytics/FacebookManager.h"

#include <fmt/format.h>

namespace game {
namespace {

constexpr std::string_view kBuyItem = "BuyItem";
constexpr std::string_view kRunItemPrefix = "Item_Product_";

FacebookManager& Facade() {
    return FacebookManager::Instance();
}

// Erases each match and searches on from the same position, so "Item_Product_Magnet" becomes
// "Magnet". The cut text must not be empty: an empty one matches without shortening the string,
// and the loop would not end.
std::string WithoutEvery(std::string_view text, std::string_view cut) {
    std::string result(text);
    for (std::size_t at = result.find(cut); at != std::string::npos; at = result.find(cut, at)) {
        result.erase(at, cut.size());
    }
    return result;
}

}  // namespace

// The two texts differ only in the separator: wave 12 gives the name "Stage 12" and the
// description "Stage-12".
void AnalyticsEvents::StageClear(int waveCount) {
    Facade().LogAppEvent("StageClear", fmt::format("Stage {}", waveCount), fmt::format("Stage-{}", waveCount), true);
}

void AnalyticsEvents::GachaPlay(int goldPrice) {
    Facade().LogAppEvent("Gacha", "Gacha Play", fmt::format("Gold {}", goldPrice), true);
}

void AnalyticsEvents::RevivalAdReward(int crystals) {
    Facade().LogAppEvent("AD_Revival", "Revival AD", fmt::format("Crystal {}", crystals), true);
}

void AnalyticsEvents::LobbyAdReward(int cash) {
    Facade().LogAppEvent("AD_Reward", "Reward AD", fmt::format("Cash {}", cash), true);
}

void AnalyticsEvents::RewardBoxClaimed(int gold) {
    Facade().LogAppEvent("Reward_Box", "Reward Box", fmt::format("Gold {}", gold), true);
}

void AnalyticsEvents::ResultAdDoubled(int goldBeforeDoubling) {
    Facade().LogAppEvent("AD_X2", "Result AD X2", fmt::format("Gold {}", goldBeforeDoubling), true);
}

// The crystals paid are the value of the spend, while the gold received appears only in the text:
// 500 gold for 20 crystals reports "ChargeGold 500" with 20.
void AnalyticsEvents::ChargeShopGold(int goldAmount, int crystalPrice) {
    Facade().LogAppEventBuyItem("ChargeShopGold", "Gold", fmt::format("ChargeGold {}", goldAmount),
                                static_cast<float>(crystalPrice));
}

void AnalyticsEvents::BuyRunItem(std::string_view modelName, float price) {
    Facade().LogAppEventBuyItem(kBuyItem, "Item", WithoutEvery(modelName, kRunItemPrefix), price);
}

void AnalyticsEvents::BuySkill(std::string_view modelName, float price) {
    Facade().LogAppEventBuyItem(kBuyItem, "Skill", modelName, price);
}

void AnalyticsEvents::BuyShopItem(ShopModel model, std::string_view itemName, float price) {
    Facade().LogAppEventBuyItem(kBuyItem, ShopModelName(model), itemName, price);
}

void AnalyticsEvents::RunStartPurchases(std::span<const std::string> selectItem,
                                        std::span<const std::string> selectSkills) {
    for (const std::string& id : selectItem) {
        const ShopItemInfo* item = TableMgr::GetItemInfo(EItemType::Shop, id);
        const ShopBuyInfo* buy = TableMgr::GetShopBuyInfo(BuyType::Item, id);
        // Both records are needed, one for the reported name and one for the price. A gap in the
        // tables costs one report and the loop goes on to the next id.
        if (item == nullptr || buy == nullptr) {
            platform::Log::Warningf("Run item '{}' has no item or price record; its purchase is not reported", id);
            continue;
        }
        BuyRunItem(item->modelName, buy->value);
    }
    for (const std::string& id : selectSkills) {
        const SkillInfo* skill = TableMgr::GetSkillInfo(id);
        const ShopBuyInfo* buy = TableMgr::GetShopBuyInfo(BuyType::Skill, id);
        if (skill == nullptr || buy == nullptr) {
            platform::Log::Warningf("Skill '{}' has no skill or price record; its purchase is not reported", id);
            continue;
        }
        BuySkill(skill->modelName, buy->value);
    }
}

void AnalyticsEvents::ChargeShopDia(std::string_view productId, float priceAmount, std::string_view currencyCode) {
    Facade().LogPurchase("ChargeShopDia", productId, priceAmount, currencyCode);
}

std::string_view AnalyticsEvents::ShopModelName(ShopModel model) {
    switch (model) {
    case ShopModel::Character: return "Character";
    case ShopModel::Weapon: return "Weapon";
    case ShopModel::Pet: return "Pet";
    case ShopModel::Item: return "Item";
    case ShopModel::Skill: return "Skill";
    }
    // Reached only by a value that matches none of the cases, which is then reported as an item.
    return "Item";
}

}  // namespace game
