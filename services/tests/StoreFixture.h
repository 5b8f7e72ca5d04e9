#pragma once

#include "foundation/profile/GameDataMgr.h"
#include "foundation/table/TableMgr.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/sdk/FakeBilling.h"
#include "platform/sdk/FakeNetworkReachability.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/ScopedDataFolder.h"
#include "services/store/InAppManager.h"
#include "services/store/PriceInfo.h"
#include "services/store/UIAPManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace game::testing {

// A headless engine over a scratch data folder with the shipped tables, a loaded profile, the
// fake store and a reachable network. Each callback the purchase manager calls is written down.
class StoreFixture : public ::testing::Test {
protected:
    void                SetUp() override {
                            if (!TableMgr::isLoad()) {
                                TableMgr::LoadingTable();
                            }
                            GameDataMgr::ResetAll();
                            GameDataMgr::LoadData();
                            startCrystals = GameDataMgr::playerData.crystal;
                            PriceInfo::priceInfos.clear();
                            auto fake = std::make_unique<platform::FakeBilling>();
                            store = fake.get();
                            platform::Billing::Install(std::move(fake));
                            auto reachability = std::make_unique<platform::FakeNetworkReachability>();
                            network = reachability.get();
                            platform::NetworkReachability::Install(std::move(reachability));
                        }
    void                TearDown() override {
                            engine.reset();
                            platform::Billing::Install(nullptr);
                            platform::NetworkReachability::Install(nullptr);
                            GameDataMgr::ResetAll();
                            PriceInfo::priceInfos.clear();
                        }

    InAppManager&       manager() { return InAppManager::Instance(); }
    // The logo scene's start, and the store's answer.
    void                StartStore() {
                            manager().Initialize();
                            store->Ready();
                        }
    // The program ends and starts again: the profile is what the file holds, the store keeps
    // what it kept, and nothing of the managers survives.
    void                Restart() {
                            engine.reset();
                            platform::Prefs::CloseShared();
                            GameDataMgr::ResetAll();
                            GameDataMgr::LoadData();
                            PriceInfo::priceInfos.clear();
                            if (store != nullptr) {
                                store->Restart();
                            }
                            engine = std::make_unique<platform::Engine>(Settings());
                        }
    void                Buy(const std::string& id) {
                            manager().StartPurchase(
                                id, [this](bool bought, const std::string& text) {
                                    calls.push_back(bought && text.empty() ? "success" : "success?");
                                },
                                [this] { calls.push_back("fail"); }, [this] { calls.push_back("cancel"); });
                        }
    // What the cash shop does when a page opens.
    void                OpenShop() {
                            manager().StartCoroutine(manager().CheckOwnedProducts(
                                [this](std::int32_t crystals) { restores.push_back(crystals); }));
                        }
    std::int32_t        Gained() const { return GameDataMgr::playerData.crystal - startCrystals; }
    // The crystals of the profile as the file holds them.
    std::int32_t        SavedGain() {
                            Restart();
                            return Gained();
                        }
    static platform::EngineSettings Settings() {
                            platform::EngineSettings settings;
                            settings.frameRate = 30.0f;
                            return settings;
                        }

    const platform::LogCapture log;
    platform::ScopedDataFolder folder;
    std::unique_ptr<platform::Engine> engine = std::make_unique<platform::Engine>(Settings());
    platform::FakeBilling* store = nullptr;     // null once a test installs another store
    platform::FakeNetworkReachability* network = nullptr;
    std::vector<std::string> calls;
    std::vector<std::int32_t> restores;
    std::int32_t        startCrystals = 0;
};

}  // namespace game::testing
