#include "services/tests/StoreFixture.h"

#include "platform/sdk/LocalBilling.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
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

// The local store, with a stop at the kill point: there it calls `stop`, which never returns.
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
    void ConfirmPendingPurchase(std::string_view transactionId) override {
        if (point == KillPoint::AfterTheGrantIsSaved) {
            stop();
        }
        store.ConfirmPendingPurchase(transactionId);
    }
    void RestoreTransactions(RestoreHandler onResult) override { store.RestoreTransactions(std::move(onResult)); }
    void DeliverEvents() override { store.DeliverEvents(); }

private:
    platform::LocalBilling store;
    KillPoint           point;
    std::function<void()> stop;
};

// A child process that runs `play` and, when play calls the stop it is given, tells the parent
// and waits to be killed, as the system kills an app: no destructor, no flush, no quit.
class StoppedChild {
public:
    explicit StoppedChild(const std::function<void(const std::function<void()>& stop)>& play) {
        // An SQLite connection must not cross a fork: the child opens its own.
        platform::Prefs::CloseShared();
        std::fflush(nullptr);
        int ends[2] = {-1, -1};
        if (::pipe(ends) != 0) {
            ADD_FAILURE() << "pipe";
            return;
        }
        pid = ::fork();
        if (pid == 0) {
            ::close(ends[0]);
            const int out = ends[1];
            play([out] {
                const char mark = 'S';
                (void)!::write(out, &mark, 1);
                for (;;) {
                    ::pause();
                }
            });
            ::_exit(3);  // play ended without reaching its stop
        }
        ::close(ends[1]);
        reports = ends[0];
    }
    StoppedChild(const StoppedChild&) = delete;
    StoppedChild& operator=(const StoppedChild&) = delete;
    ~StoppedChild() {
        if (pid > 0) {
            Kill();
        }
        if (reports >= 0) {
            ::close(reports);
        }
    }

    // True once the child has reached its stop; false when it ended first.
    bool Stopped() {
        char mark = 0;
        ssize_t got = -1;
        do {
            got = ::read(reports, &mark, 1);
        } while (got < 0 && errno == EINTR);
        return got == 1 && mark == 'S';
    }
    // SIGKILL; true when the child died of it.
    bool Kill() {
        ::kill(pid, SIGKILL);
        int status = 0;
        const pid_t waited = ::waitpid(pid, &status, 0);
        pid = -1;
        return waited > 0 && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

private:
    pid_t               pid = -1;
    int                 reports = -1;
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
    StoppedChild child([this, &c](const std::function<void()>& stop) {
        engine.reset();
        engine = std::make_unique<platform::Engine>(Settings());
        platform::Billing::Install(std::make_unique<StoppingBilling>(c.point, stop));
        StartLocalStore();
        Buy("crystal_100");
        engine->RunFrames(3);  // the headless confirmation accepts and the purchase comes in
    });
    ASSERT_TRUE(child.Stopped()) << "the child reached the kill point";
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

INSTANTIATE_TEST_SUITE_P(KillPoints, StoreKill, ::testing::Values(
    KillCase{"killed with the payment on the store's file only: the next start's shop grants it",
             KillPoint::BeforeTheGameHearsOfIt, 0, {100}},
    KillCase{"killed after the grant was saved: the next start only confirms it",
             KillPoint::AfterTheGrantIsSaved, 100, {}}));

}  // namespace
}  // namespace game::testing
