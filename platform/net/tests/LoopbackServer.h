#pragma once

#include <httplib.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace platform::testing_net {

// An HTTP server on 127.0.0.1 at a port the system picks, run by the test that makes it and
// stopped with it. Paths: /hello, /empty, /echo (POST: the raw body and its content type),
// /missing (404), /big (64 KiB with a length), /big-chunked (64 KiB without one), /hang (answers
// only when released), /redirect (to /hello), /loop (to itself).
class LoopbackServer {
public:
    static constexpr std::size_t kBigSize = 64 * 1024;

                        LoopbackServer();
    // A server over TLS with a certificate it signed itself, which no client should trust.
    static std::unique_ptr<LoopbackServer> SelfSignedTls(const std::string& folder);
                        ~LoopbackServer();

    std::string         Url(std::string_view path) const;
    int                 Port() const { return port; }
    // Lets the /hang handlers finish.
    void                ReleaseHangers();
    int                 HangingRequests() const;

    // A port on 127.0.0.1 that nothing listens on (bound and closed again).
    static int          ClosedPort();

private:
    explicit            LoopbackServer(std::unique_ptr<httplib::Server> server, bool secure);
    void                Route();

    std::unique_ptr<httplib::Server> server;
    bool                secure = false;
    int                 port = 0;
    std::thread         thread;
    mutable std::mutex  mutex;
    std::condition_variable released;
    bool                isReleased = false;
    int                 hanging = 0;
};

}  // namespace platform::testing_net
