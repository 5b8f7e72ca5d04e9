#pragma once

#include "lobby/cashshop/CashItem.h"
#include "lobby/cashshop/CashShop.h"
#include "foundation/ui/UILoading.h"
#include "lobby/tests/LobbyFixture.h"
#include "platform/sdk/FakeBilling.h"
#include "platform/sdk/FakeNetworkReachability.h"
#include "services/store/InAppManager.h"
#include "services/store/PriceInfo.h"

#include <memory>
#include <string>

namespace game::testing {

inline constexpr const char* kCashShop = "UI Root/CashShop";
inline constexpr const char* kCashShopClose = "UI Root/CashShop/Frame/Close";
inline constexpr const char* kGoldPlus = "UI Root/Lobby/MainUI/Gold/Plus";
inline constexpr const char* kCrystalPlus = "UI Root/Lobby/MainUI/Crystal/Plus";

// The shipped lobby with the fake store and a reachable network. The store survives restarts as
// a real one does; the purchase manager starts as the logo scene starts it.
struct CashShopFixture : LobbyFixture {
    platform::FakeBilling* store = nullptr;
    platform::FakeNetworkReachability* network = nullptr;

    void SetUp() override {
        LobbyFixture::SetUp();
        auto fake = std::make_unique<platform::FakeBilling>();
        store = fake.get();
        platform::Billing::Install(std::move(fake));
        auto reachability = std::make_unique<platform::FakeNetworkReachability>();
        network = reachability.get();
        platform::NetworkReachability::Install(std::move(reachability));
        PriceInfo::priceInfos.clear();
    }
    void TearDown() override {
        LobbyFixture::TearDown();
        platform::Billing::Install(nullptr);
        platform::NetworkReachability::Install(nullptr);
        PriceInfo::priceInfos.clear();
    }
    void RestartWithStore() {
        Restart();
        PriceInfo::priceInfos.clear();
        store->Restart();
    }
    // The logo scene's start of the purchase manager, and the store's answer.
    void StartStore() {
        InAppManager::Instance().Initialize();
        store->Ready();
    }
    void OpenWithCrystals(int crystal, int gold = 0) {
        GameDataMgr::LoadData();
        Profile().crystal = crystal;
        Profile().gold = gold;
        GameDataMgr::SaveProfile();
        OpenLobby();
    }

    CashShop& Shop() const { return *Lobby().cashShopUI->GetComponent<CashShop>(); }
    // Through the lobby's currency buttons, as a player opens a page; an open shop is closed first.
    void OpenPage(GoodsType type) {
        if (Lobby().cashShopUI->ActiveInHierarchy()) {
            ASSERT_TRUE(platform::UiTestDriver::PressButton(kCashShopClose));
            engine->RunFrame();
        }
        ASSERT_TRUE(platform::UiTestDriver::PressButton(type == GoodsType::Crystal ? kCrystalPlus : kGoldPlus));
        engine->RunFrames(2);
    }
    static std::string RowPath(GoodsType type, const std::string& id) {
        return std::string(kCashShop) + (type == GoodsType::Crystal ? "/Frame/List/CrystalList/" : "/Frame/List/GoldList/") + id;
    }
    CashItem& Row(GoodsType type, const std::string& id) const {
        const platform::Transform& page = type == GoodsType::Crystal ? *Shop().tfCrystalList : *Shop().tfGoldList;
        platform::Transform* row = page.Find(id);
        EXPECT_NE(row, nullptr) << id;
        return *row->GetGameObject().GetComponent<CashItem>();
    }
    void PressRow(GoodsType type, const std::string& id) {
        ASSERT_TRUE(platform::UiTestDriver::PressButton(RowPath(type, id))) << id;
        engine->RunFrame();
    }
    static LobbyPopup& Box() { return *LobbyPopup::_instance; }
    // The notice on screen, or the empty text.
    static std::string Notice() { return Box().isShow ? Box().lbContent->Text() : std::string(); }
    static bool SpinnerShown() { return UILoading::uiLoading.IsAlive(); }
    static std::string Text(std::string_view key) { return TableMgr::LocalizeString(key); }
};

}  // namespace game::testing
