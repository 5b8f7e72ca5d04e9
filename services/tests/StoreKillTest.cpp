#include "services/tests/StoreFixture.h"

#include "foundation/tests/SavingChild.h"

#include "platform/sdk/LocalBilling.h"
#include "platform/storage/AppFolders.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>

namespace game::testing {
namespace {

// Where the program dies on its way from the payment to the store's confirmation.
enum class KillPoint {
    BeforeTheGameHearsOfIt,   // the store has the payment on file; the game has not seen it
    AfterTheGrantIsSaved,     // the crystals are saved; the store has not been told
};

// The local store, with a stop at the kill point: there it calls `stop`, which for a kill never
// returns.
class StoppingBilling : public platform::Billing {
public:
    StoppingBilling(KillPoint point, std::function<void()> stop) : point(point), stop(std::move(stop)) {}

    void Initialize(std::vector<ProductDefinition> products, Listener listener) override {
        if (point == KillPoint::BeforeTheGameHearsOfIt) {
            listener.processPurchase = [this](const Purchase&) {
                stop();
                return ProcessingResult::Pending;
            };
        }
        store.Initialize(std::move(products), std::move(listener));
    }
    bool IsInitialized() const override { return store.IsInitialized(); }
    std::vector<Product> GetProducts() const override { return store.GetProducts(); }
    std::optional<Product> GetProduct(std::string_view id) const override { return store.GetProduct(id); }
    void InitiatePurchase(std::string_view id) override { store.InitiatePurchase(id); }
    bool ConfirmPendingPurchase(std::string_view transactionId) override {
        if (point == KillPoint::AfterTheGrantIsSaved) {
            stop();
        }
        return store.ConfirmPendingPurchase(transactionId);
    }
    void RestoreTransactions(RestoreHandler onResult) override { store.RestoreTransactions(std::move(onResult)); }
    void DeliverEvents() override { store.DeliverEvents(); }
    const platform::LocalBilling& Local() const { return store; }

private:
    platform::LocalBilling store;
    KillPoint           point;
    std::function<void()> stop;
};

struct KillCase {
    const char*         why;
    KillPoint           point;
    std::int32_t        savedBeforeRestart;   // crystals the killed process had saved
    std::vector<std::int32_t> restores;       // what the next start's shop is handed
};

void PrintTo(const KillCase& c, std::ostream* out) {
    *out << c.why;
}

class StoreKill : public StoreFixture, public ::testing::WithParamInterface<KillCase> {
protected:
    // This process's store: the file the killed one left.
    platform::LocalBilling& InstallLocalStore() {
        auto local = std::make_unique<platform::LocalBilling>();
        platform::LocalBilling& handle = *local;
        platform::Billing::Install(std::move(local));
        store = nullptr;
        return handle;
    }
    void StartLocalStore() {
        manager().Initialize();
        engine->RunFrames(2);
    }
};

TEST_P(StoreKill, APurchaseKilledBeforeItsConfirmationIsGrantedExactlyOnce) {
    const KillCase& c = GetParam();
    GameDataMgr::SaveProfile();
    SavingChild child([this, &c](const Report& report) {
        engine.reset();
        engine = std::make_unique<platform::Engine>(Settings());
        // At the kill point the child tells the parent and waits there for its SIGKILL.
        const auto stop = [report] {
            report(true);
            for (;;) {
                ::pause();
            }
        };
        platform::Billing::Install(std::make_unique<StoppingBilling>(c.point, stop));
        StartLocalStore();
        Buy("crystal_100");
        engine->RunFrames(3);  // the headless confirmation accepts and the purchase comes in
    });
    ASSERT_TRUE(child.WaitForReports(1)) << "the child reached the kill point";
    ASSERT_TRUE(child.Kill());

    Restart();
    EXPECT_EQ(Gained(), c.savedBeforeRestart) << "what the killed process had saved";
    platform::LocalBilling& local = InstallLocalStore();
    ASSERT_EQ(local.KeptPurchases().size(), 0u) << "not read before the store starts";
    StartLocalStore();
    OpenShop();
    EXPECT_EQ(restores, c.restores);
    EXPECT_EQ(Gained(), 100);
    EXPECT_TRUE(local.KeptPurchases().empty()) << "confirmed now";

    Restart();  // and once more: nothing comes back
    InstallLocalStore();
    StartLocalStore();
    OpenShop();
    EXPECT_EQ(restores, c.restores);
    EXPECT_EQ(Gained(), 100);
}

// The store's file cannot be written just when the game confirms a granted purchase: the
// store keeps it and delivers it again, and the game must only confirm it then.
TEST_F(StoreKill, AConfirmationTheStoreCannotWriteDoesNotGrantThePurchaseAgain) {
    GameDataMgr::SaveProfile();
    const std::filesystem::path file = platform::AppFolders::DataFolder() / platform::LocalBilling::kFileName;
    std::filesystem::path blocked = file;
    blocked += ".tmp" + std::to_string(::getpid());
    // Once the grant is saved, a folder stands where the store's next write of its file goes.
    auto hooked = std::make_unique<StoppingBilling>(KillPoint::AfterTheGrantIsSaved,
                                                    [blocked] { std::filesystem::create_directories(blocked); });
    const StoppingBilling& local = *hooked;
    platform::Billing::Install(std::move(hooked));
    store = nullptr;
    StartLocalStore();
    Buy("crystal_100");
    engine->RunFrames(3);
    EXPECT_EQ(Gained(), 100);
    EXPECT_EQ(local.Local().KeptPurchases().size(), 1u) << "the store still keeps what its file holds";
    std::filesystem::remove_all(blocked);

    for (int start = 0; start < 2; ++start) {
        Restart();
        EXPECT_EQ(Gained(), 100) << "start " << start;
        platform::LocalBilling& again = InstallLocalStore();
        StartLocalStore();
        OpenShop();
        engine->RunFrames(2);
        EXPECT_EQ(Gained(), 100) << "start " << start << ": confirmed, not paid out again";
        EXPECT_TRUE(again.KeptPurchases().empty());
        EXPECT_TRUE(restores.empty() || restores.back() == 0);
    }
}

INSTANTIATE_TEST_SUITE_P(KillPoints, StoreKill, ::testing::Values(
    KillCase{"killed with the payment on the store's file only: the next start's shop grants it",
             KillPoint::BeforeTheGameHearsOfIt, 0, {100}},
    KillCase{"killed after the grant was saved: the next start only confirms it",
             KillPoint::AfterTheGrantIsSaved, 100, {}}));

}  // namespace
}  // namespace game::testing
