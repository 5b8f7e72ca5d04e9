/*
 * Runs the HTTP service end to end: a real client inside an Engine talks to a LoopbackServer on
 * this machine. A test sends a request, then runs frames until the callback has stored its result,
 * because results are handed out only within a frame. The cases cover answers, limits, refused
 * addresses and the ways in which a callback is dropped.
 */
#include "platform/net/HttpService.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/net/tests/LoopbackServer.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <optional>

namespace platform {
namespace {

using testing_net::LoopbackServer;
using namespace std::chrono_literals;

// Fixed limits, so the tests don't depend on the process's settings. Three redirects let the
// single hop of /redirect through and still end /loop.
HttpLimits TestLimits() {
    HttpLimits limits;
    limits.connectTimeoutSeconds = 5.0f;
    limits.totalTimeoutSeconds = 10.0f;
    limits.maxBodyBytes = 1024 * 1024;
    limits.maxRedirects = 3;
    return limits;
}

// Each test gets its own server, engine, service and token, so no request is left over from
// another test.
class HttpServiceTest : public ::testing::Test {
protected:
    // Frames until the result is in, on real time because the worker is real; bounded.
    bool RunUntilDelivered(const std::function<bool()>& delivered) {
        // Longer than the 10 second total timeout of TestLimits, so a request that times out can
        // still be delivered as a result before this bound ends the loop.
        const auto deadline = std::chrono::steady_clock::now() + 15s;
        while (!delivered()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            // The wait only saves spinning. Its answer is ignored, since the frame has to run
            // either way and the condition is tested again after it.
            http.WaitForResults(50ms);
            engine.RunFrame();
        }
        return true;
    }

    // Makes the asynchronous call look synchronous. The result is empty when nothing was delivered
    // in time, so callers assert has_value() before they read it.
    std::optional<HttpResult> Fetch(HttpRequest request) {
        std::optional<HttpResult> result;
        http.Send(std::move(request), token, [&result](const HttpResult& r) { result = r; });
        EXPECT_TRUE(RunUntilDelivered([&] { return result.has_value(); }));
        return result;
    }

    // The server outlives the engine, whose client closes its kept-alive connections first.
    LoopbackServer      server;
    Engine              engine;
    // Initialised from engine, so it must stay declared after it. The engine takes over the
    // service and this is just a reference to it.
    HttpService&        http = engine.AddSystem(std::make_unique<HttpService>(TestLimits()));
    CancelToken         token;
};

// One path of the loopback server and the result expected for it; the first field is printed when
// a check fails.
struct GetCase {
    const char*         why;
    const char*         path;
    bool                success;
    int                 status;
    HttpError           error;
    std::size_t         bodySize;
};

class HttpGetCases : public HttpServiceTest, public ::testing::WithParamInterface<GetCase> {};

TEST_P(HttpGetCases, ResultCarriesSuccessStatusBodyAndError) {
    const GetCase& c = GetParam();
    const std::optional<HttpResult> result = Fetch(HttpRequest::Get(server.Url(c.path)));
    ASSERT_TRUE(result.has_value()) << c.why;
    EXPECT_EQ(result->success, c.success) << c.why;
    EXPECT_EQ(result->status, c.status) << c.why;
    EXPECT_EQ(result->error, c.error) << c.why << ": " << result->errorText;
    EXPECT_EQ(result->body.size(), c.bodySize) << c.why;
    // A status of 0 means that no final HTTP answer was obtained. A 404 is an answer, so it fails
    // without being a network error, while the redirect loop is one.
    EXPECT_EQ(result->IsNetworkError(), c.status == 0) << c.why;
    EXPECT_EQ(result->errorText.empty(), c.success) << c.why;
}

// Body sizes are those of the server's texts: "hello world" has 11 bytes and "not here" has 8. The
// followed redirect ends at /hello and so reports 200 and 11 too.
INSTANTIATE_TEST_SUITE_P(Loopback, HttpGetCases, ::testing::Values(
    GetCase{"a plain answer", "/hello", true, 200, HttpError::None, 11},
    GetCase{"an empty body is a success, not an error", "/empty", true, 200, HttpError::None, 0},
    GetCase{"404 keeps the status and the server's body", "/missing", false, 404, HttpError::HttpStatus, 8},
    GetCase{"a redirect within the limit is followed", "/redirect", true, 200, HttpError::None, 11},
    GetCase{"a redirect loop stops at the limit", "/loop", false, 0, HttpError::TooManyRedirects, 0}));

TEST_F(HttpServiceTest, GetBodyIsTheServersText) {
    const std::optional<HttpResult> result = Fetch(HttpRequest::Get(server.Url("/hello")));
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->body, "hello world");
}

// The names are out of alphabetical order, so sorting would show. The value "AB12 CD&=34" holds a
// space and both form separators, the third value is one character of three UTF-8 bytes, and the
// empty value must still send "empty=".
TEST_F(HttpServiceTest, PostSendsTheFormFieldsInTheGivenOrderEscaped) {
    const std::optional<HttpResult> result = Fetch(HttpRequest::PostForm(
        server.Url("/echo"), {{"zeta", "1"}, {"idx", "AB12 CD&=34"}, {"alpha", "\xED\x95\x9C"}, {"empty", ""}}));
    ASSERT_TRUE(result.has_value());
    ASSERT_TRUE(result->success) << result->errorText;
    // The server's /echo puts the content type it received on the first line and the raw body
    // after it, so both are checked at once.
    EXPECT_EQ(result->body,
              "application/x-www-form-urlencoded\n"
              "zeta=1&idx=AB12%20CD%26%3D34&alpha=%ED%95%9C&empty=");
}

struct CapCase {
    const char*         why;
    const char*         path;
};

// Runs one check on two bodies of 65536 bytes, one with its length announced and one without,
// because the cap must hold even when the size isn't known beforehand.
class HttpSizeCap : public HttpServiceTest, public ::testing::WithParamInterface<CapCase> {};

TEST_P(HttpSizeCap, ABodyOverTheCapIsDroppedAsTooLarge) {
    HttpRequest request = HttpRequest::Get(server.Url(GetParam().path));
    // Set as a whole first, because the next line reaches into it; apart from the body cap the
    // request keeps the service's own limits.
    request.limits = TestLimits();
    request.limits->maxBodyBytes = 1024;
    const std::optional<HttpResult> result = Fetch(std::move(request));
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(result->success);
    EXPECT_EQ(result->error, HttpError::TooLarge) << result->errorText;
    // The part received before the cap was hit isn't handed over: a body is complete or empty.
    EXPECT_TRUE(result->body.empty());
    EXPECT_TRUE(result->IsNetworkError());
}

// The last argument turns the first field into the test's name, so it must be unique and free of
// spaces and punctuation here, unlike in GetCase.
INSTANTIATE_TEST_SUITE_P(Loopback, HttpSizeCap, ::testing::Values(
    CapCase{"AnnouncedLength", "/big"}, CapCase{"ChunkedWithoutLength", "/big-chunked"}),
    [](const ::testing::TestParamInfo<CapCase>& info) { return std::string(info.param.why); });

// The cap is inclusive: 65536 bytes pass a cap of 65536.
TEST_F(HttpServiceTest, ABodyAtTheCapIsKept) {
    HttpRequest request = HttpRequest::Get(server.Url("/big"));
    request.limits = TestLimits();
    request.limits->maxBodyBytes = LoopbackServer::kBigSize;
    const std::optional<HttpResult> result = Fetch(std::move(request));
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->success) << result->errorText;
    EXPECT_EQ(result->body.size(), LoopbackServer::kBigSize);
}

TEST_F(HttpServiceTest, AHangingServerEndsInATimeOut) {
    HttpRequest request = HttpRequest::Get(server.Url("/hang"));
    request.limits = TestLimits();
    // Far below the 20 seconds for which /hang may hold its answer, so the client's limit is what
    // ends the request.
    request.limits->totalTimeoutSeconds = 0.3f;
    const std::optional<HttpResult> result = Fetch(std::move(request));
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(result->success);
    EXPECT_EQ(result->error, HttpError::Timeout) << result->errorText;
    EXPECT_EQ(result->status, 0);
}

// Nothing listens on the port, so the connection itself fails and there is no status, only an
// error and its text.
TEST_F(HttpServiceTest, ARefusedConnectionIsANetworkError) {
    const int port = LoopbackServer::ClosedPort();
    const std::optional<HttpResult> result =
        Fetch(HttpRequest::Get("http://127.0.0.1:" + std::to_string(port) + "/hello"));
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(result->success);
    EXPECT_EQ(result->error, HttpError::Unreachable) << result->errorText;
    EXPECT_TRUE(result->IsNetworkError());
    EXPECT_FALSE(result->errorText.empty());
}

// A file address has to be refused as an address; the empty body shows that no local file was
// read.
TEST_F(HttpServiceTest, OtherSchemesAreRefused) {
    const std::optional<HttpResult> result = Fetch(HttpRequest::Get("file:///etc/passwd"));
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->error, HttpError::BadAddress) << result->errorText;
    EXPECT_TRUE(result->body.empty());
}

TEST_F(HttpServiceTest, TlsPeersAreVerified) {
    const char* base = std::getenv("GAME_TEST_TMP");
    // The process id keeps test processes that run side by side from writing over each other's
    // certificate files.
    const std::string folder = std::string(base != nullptr ? base : "/tmp") + "/net-tls-" + std::to_string(::getpid());
    const std::unique_ptr<LoopbackServer> tls = LoopbackServer::SelfSignedTls(folder);
    const std::optional<HttpResult> result = Fetch(HttpRequest::Get(tls->Url("/hello")));
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(result->success);
    EXPECT_EQ(result->error, HttpError::Tls) << result->errorText;
    EXPECT_TRUE(result->body.empty()) << "a server the client cannot verify is never heard";
}

TEST_F(HttpServiceTest, ResultsArriveDuringAFrameNotBefore) {
    bool called = false;
    http.Send(HttpRequest::Get(server.Url("/hello")), token, [&](const HttpResult&) { called = true; });
    // Returns once a result is ready but doesn't hand it out. No frame has run yet, so the flag
    // must still be false on the next line.
    ASSERT_TRUE(http.WaitForResults(10s));
    EXPECT_FALSE(called) << "the worker never calls back itself";
    engine.RunFrame();
    EXPECT_TRUE(called);
}

TEST_F(HttpServiceTest, ACallbackWhoseObjectIsDestroyedNeverRuns) {
    GameObject& owner = engine.ActiveScene().CreateObject("Owner");
    bool called = false;
    // The callback would set a flag in this test; the id is kept to check that the request itself
    // is forgotten along with it.
    const HttpRequestId id = http.Get(server.Url("/hello"), Ref<Object>(owner), [&](const HttpResult&) { called = true; });
    Object::Destroy(&owner);
    engine.RunFrame();
    bool other = false;
    Fetch(HttpRequest::Get(server.Url("/hello")));
    // Two later requests to the same path are delivered before the checks, which gives the first
    // one time to arrive. The flag is thus false because the callback was dropped, not because the
    // test looked too early.
    http.Send(HttpRequest::Get(server.Url("/hello")), token, [&](const HttpResult&) { other = true; });
    ASSERT_TRUE(RunUntilDelivered([&] { return other; }));
    EXPECT_FALSE(called);
    EXPECT_FALSE(http.IsPending(id));
}

TEST_F(HttpServiceTest, ACallbackWhoseTokenIsGoneOrCancelledNeverRuns) {
    int called = 0;
    {
        // Destroyed at the end of this block, while its request is still waiting.
        CancelToken shortLived;
        http.Send(HttpRequest::Get(server.Url("/hello")), shortLived, [&](const HttpResult&) { ++called; });
    }
    http.Send(HttpRequest::Get(server.Url("/hello")), token, [&](const HttpResult&) { ++called; });
    token.Cancel();
    bool later = false;
    // The same token is used again after Cancel(), which must drop just the requests sent before
    // it.
    http.Send(HttpRequest::Get(server.Url("/hello")), token, [&](const HttpResult&) { later = true; });
    ASSERT_TRUE(RunUntilDelivered([&] { return later; }));
    engine.RunFrames(2);
    EXPECT_EQ(called, 0);
    EXPECT_EQ(http.PendingCount(), 0);
}

TEST_F(HttpServiceTest, CancelledRequestsNeverCallBackAndFreeTheServer) {
    bool called = false;
    const HttpRequestId id = http.Send(HttpRequest::Get(server.Url("/hang")), token, [&](const HttpResult&) { called = true; });
    EXPECT_TRUE(http.IsPending(id));
    // Takes effect at once: the request stops being pending with no frame in between.
    http.Cancel(id);
    EXPECT_FALSE(http.IsPending(id));
    server.ReleaseHangers();
    const std::optional<HttpResult> next = Fetch(HttpRequest::Get(server.Url("/hello")));
    ASSERT_TRUE(next.has_value());
    EXPECT_TRUE(next->success);
    EXPECT_FALSE(called);
}

TEST_F(HttpServiceTest, ACallbackMaySendTheNextRequest) {
    std::optional<HttpResult> second;
    http.Send(HttpRequest::Get(server.Url("/hello")), token, [&](const HttpResult&) {
        // Sent while the service is handing out results, so delivery has to cope with a new
        // request being added from inside a callback. The 404 tells the second answer from the
        // first.
        http.Send(HttpRequest::Get(server.Url("/missing")), token, [&](const HttpResult& r) { second = r; });
    });
    ASSERT_TRUE(RunUntilDelivered([&] { return second.has_value(); }));
    EXPECT_EQ(second->status, 404);
}

// Uses a bare engine, since the fixture's already has a service. The first call adds one, and
// later lookups must find that same object.
TEST(HttpServiceOf, FindsOrAddsTheEnginesService) {
    Engine engine;
    HttpService& first = HttpService::Of(engine);
    EXPECT_EQ(&HttpService::Of(engine), &first);
    EXPECT_EQ(engine.GetSystem<HttpService>(), &first);
}

}  // namespace
}  // namespace platform
