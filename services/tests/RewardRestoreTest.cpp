/*
 * Sends the crystal restore request of the native services to a local http server and checks what
 * is posted, which replies grant crystals and whether a grant is saved. SetUp points the services
 * at the server and notes the starting balance. Restore makes one request and runs frames until
 * its callback answers; SavedGain then restarts the app and compares the balance read from the
 * files. SavedGain therefore comes last in a test, because it replaces the engine and the scene.
 */
#include "services/tests/NativeFixture.h"
#include "services/tests/RewardServer.h"

#include "platform/net/HttpService.h"

#include <chrono>
#include <optional>
#include <ostream>

namespace game::testing {
namespace {

using namespace std::chrono_literals;
using Status = RewardRestoreReply::Status;

class RewardRestoreTest : public NativeFixture {
protected:
    void                SetUp() override {
                            NativeFixture::SetUp();
                            // A known id, so that the posted form can be compared as a whole.
                            GameDataMgr::playerData.uuid = "AB12CD";
                            // Tests compare gains, not balances, so the profile's starting amount
                            // does not matter.
                            startCrystals = GameDataMgr::playerData.crystal;
                            // The loopback test server speaks plain http.
                            platform::Settings::Current().Set(HexolithNative::kAllowPlainHttpSetting, "true");
                            UseServer(server->Url());
                        }
    void                TearDown() override {
                            // Settings are shared through Current() and not owned by the fixture,
                            // so these two are taken out by hand.
                            platform::Settings::Current().Remove(HexolithNative::kAllowPlainHttpSetting);
                            platform::Settings::Current().Remove(HexolithNative::kRewardServerSetting);
                            NativeFixture::TearDown();
                        }
    void                UseServer(const std::string& url) {
                            platform::Settings::Current().Set(HexolithNative::kRewardServerSetting, url);
                        }
    // Frames until the reply is in, on real time because the request is real; bounded.
    std::optional<RewardRestoreReply> Restore() {
                            std::optional<RewardRestoreReply> reply;
                            int calls = 0;
                            native().CashRestoration([&](const RewardRestoreReply& r) {
                                reply = r;
                                ++calls;
                            });
                            platform::HttpService& http = platform::HttpService::Of(*engine);
                            // Uses the steady clock, which a change of the system time does not
                            // move.
                            const auto deadline = std::chrono::steady_clock::now() + 15s;
                            while (!reply && std::chrono::steady_clock::now() < deadline) {
                                // Waits up to 50 ms for the network without spinning, then runs a
                                // frame in which the reply can be handed to the callback.
                                http.WaitForResults(50ms);
                                engine->RunFrame();
                            }
                            // Two more frames give a wrong second callback the chance to show. The
                            // count must be exactly 1, so a request that ran into the deadline
                            // fails here too.
                            engine->RunFrames(2);
                            EXPECT_EQ(calls, 1);
                            return reply;
                        }
    std::int32_t        SavedGain() {
                            // The profile is loaded again from the files, so crystals that were
                            // granted only in memory would not count. The result is the whole gain
                            // since SetUp, over however many requests were made.
                            Restart();
                            return GameDataMgr::playerData.crystal - startCrystals;
                        }

    std::unique_ptr<RewardServer> server = std::make_unique<RewardServer>();
    std::int32_t        startCrystals = 0;
};

// Tells a request that is refused beforehand (NotAvailable) from one that is tried and fails
// (NetworkError).
TEST_F(RewardRestoreTest, OnlyAServerThatProvesWhoItIsIsAskedForCrystals) {
    struct Case { const char* why; bool plainAllowed; bool https; bool configured; Status status; };
    const Case cases[] = {
        {"plain http, not allowed: nothing is sent", false, false, true, Status::NotAvailable},
        {"https is asked (here nothing answers)", false, true, true, Status::NetworkError},
        {"no server at all", false, false, false, Status::NotAvailable},
        {"plain http where the setting allows it", true, false, true, Status::Granted},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // A new server for each row starts with an empty last body, so a request from an earlier
        // row cannot be taken for this one's.
        server = std::make_unique<RewardServer>();
        server->Reply("250");
        platform::Settings::Current().Set(HexolithNative::kAllowPlainHttpSetting, c.plainAllowed ? "true" : "false");
        if (!c.configured) {
            platform::Settings::Current().Remove(HexolithNative::kRewardServerSetting);
        } else {
            // Nothing is expected to listen on port 1, so the https row ends in NetworkError. That
            // shows it passed the check that stops plain http.
            UseServer(c.https ? "https://127.0.0.1:1" : server->Url());
        }
        const std::optional<RewardRestoreReply> reply = Restore();
        ASSERT_TRUE(reply.has_value());
        EXPECT_EQ(reply->status, c.status);
        // The body must be empty in the three rows that are not granted and filled in the one that
        // is.
        EXPECT_EQ(server->LastBody().empty(), c.status != Status::Granted) << "what reached the server";
    }
    // The rows share one profile, so this is their sum: 0 + 0 + 0 + 250.
    EXPECT_EQ(SavedGain(), 250) << "only the allowed answer counted";
}

TEST_F(RewardRestoreTest, PostsThePlayersIdThenTheGameIdAsAForm) {
    server->Reply("0");
    ASSERT_TRUE(Restore().has_value());
    // The id comes from SetUp and 77 from the setting made in StartApp. The whole text is
    // compared, so the order of the fields counts.
    EXPECT_EQ(server->LastBody(), "idx=AB12CD&gameid=77");
    EXPECT_EQ(server->LastType(), "application/x-www-form-urlencoded");
}

// One server reply and its outcome; granted is checked against both the reply's count and the
// saved gain.
struct ReplyCase {
    const char*         why;
    const char*         body;
    Status              status;
    std::int32_t        granted;
};

class RewardReplies : public RewardRestoreTest, public ::testing::WithParamInterface<ReplyCase> {};

TEST_P(RewardReplies, OnlyAPlainCountWithinTheCapIsGrantedAndSavedAtOnce) {
    const ReplyCase& c = GetParam();
    server->Reply(c.body);
    const std::optional<RewardRestoreReply> reply = Restore();
    ASSERT_TRUE(reply.has_value()) << c.why;
    EXPECT_EQ(reply->status, c.status) << c.why;
    EXPECT_EQ(reply->crystals, c.granted) << c.why;
    // The text is kept exactly as received: "250\r\n" grants 250, but its line end is still there
    // in the reply and in supportRewardRequest.
    EXPECT_EQ(reply->text, c.body) << c.why;
    EXPECT_EQ(native().supportRewardRequest, c.body) << c.why;
    // Comes after the checks on native(), because it restarts the app.
    EXPECT_EQ(SavedGain(), c.granted) << c.why;
}

// Only digits count, with a line end allowed after them. The cap is inclusive: 10000 is granted,
// while 10001 is refused whole and not cut down to the cap. A sign, trailing letters or a number
// too long for the type are refused as well, and 0 means nothing is owed.
INSTANTIATE_TEST_SUITE_P(
    Cases, RewardReplies,
    ::testing::Values(ReplyCase{"a count", "250", Status::Granted, 250},
                      ReplyCase{"a count with a line end", "250\r\n", Status::Granted, 250},
                      ReplyCase{"the cap itself", "10000", Status::Granted, 10000},
                      ReplyCase{"nothing owed, empty", "", Status::NothingOwed, 0},
                      ReplyCase{"nothing owed, zero", "0", Status::NothingOwed, 0},
                      ReplyCase{"not a number", "abc", Status::Rejected, 0},
                      ReplyCase{"negative", "-5", Status::Rejected, 0},
                      ReplyCase{"signed", "+5", Status::Rejected, 0},
                      ReplyCase{"trailing text", "12abc", Status::Rejected, 0},
                      ReplyCase{"beyond the cap", "10001", Status::Rejected, 0},
                      ReplyCase{"overflow", "99999999999999999999999", Status::Rejected, 0}));

// Declared ahead because the case struct takes a reference to the class, while the class needs the
// struct as its parameter type.
class RewardUnreached;

// A request that never reaches a server is never "nothing owed", and grants nothing: a network
// error, or, with no server at all, a service that is not there.
struct UnreachedCase {
    const char*         why;
    // A plain function pointer; the lambdas in the table convert to it because they capture
    // nothing.
    void                (*arrange)(RewardUnreached&);
    Status              status;
};

void PrintTo(const UnreachedCase& c, std::ostream* out) {
    *out << c.why;
}

class RewardUnreached : public RewardRestoreTest, public ::testing::WithParamInterface<UnreachedCase> {
public:
    void                StopServer() {
                            // The url is read first, as the port is lost with the server. Requests
                            // then go to an address where the server no longer listens.
                            const std::string url = server->Url();
                            server.reset();
                            UseServer(url);
                        }
    void                ForgetServer() { UseServer(""); }
};

TEST_P(RewardUnreached, SaysWhyAndGrantsNothing) {
    // Runs after SetUp, so it overrides the working server set there.
    GetParam().arrange(*this);
    const std::optional<RewardRestoreReply> reply = Restore();
    ASSERT_TRUE(reply.has_value());
    EXPECT_EQ(reply->status, GetParam().status);
    EXPECT_EQ(reply->crystals, 0);
    EXPECT_EQ(SavedGain(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RewardUnreached,
    ::testing::Values(
        UnreachedCase{"the server is down", [](RewardUnreached& t) { t.StopServer(); }, Status::NetworkError},
        UnreachedCase{"no server is configured", [](RewardUnreached& t) { t.ForgetServer(); }, Status::NotAvailable}));

TEST_F(RewardRestoreTest, ALowerConfiguredCapRefusesLargerCounts) {
    platform::Settings::Current().Set(HexolithNative::kMaxRestoreSetting, "100");
    // Starts the services again with the lower cap in place. The reply of 250 would pass the usual
    // cap of 10000 but is above 100, so it is refused.
    Restart();
    server->Reply("250");
    EXPECT_EQ(Restore()->status, Status::Rejected);
}

}  // namespace
}  // namespace game::testing
