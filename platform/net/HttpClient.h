#pragma once

#include "platform/net/HttpLimits.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResult.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

using HttpRequestId = std::uint64_t;

// Runs requests on a worker thread of its own (one libcurl multi handle) and queues what comes
// back. Safe to call from any thread; HttpService hands the results to the game on the main loop.
// Every transfer verifies TLS peers and host names, follows at most the limit's redirects (an
// https request only to https addresses) and speaks http and https only.
class HttpClient {
public:
    struct Completed {
        HttpRequestId   id = 0;
        HttpResult      result;
    };

    explicit            HttpClient(HttpLimits defaultLimits = {});
                        HttpClient(const HttpClient&) = delete;
    HttpClient&         operator=(const HttpClient&) = delete;
    // Drops unfinished requests and stops the worker.
                        ~HttpClient();

    HttpRequestId       Start(HttpRequest request);
    // The request's result, if not already taken, is never queued.
    void                Cancel(HttpRequestId id);

    // Appends the results that arrived since the last call to the list (which keeps its memory).
    void                TakeCompleted(std::vector<Completed>& into);
    // Blocks until a result is queued or the limit passes; true when one is queued.
    bool                WaitForCompleted(std::chrono::milliseconds limit) const;
    const HttpLimits&   DefaultLimits() const { return defaultLimits; }

private:
    struct Impl;
    HttpLimits          defaultLimits;
    std::unique_ptr<Impl> impl;
};

}  // namespace platform
