#pragma once

#include "platform/core/EngineSystem.h"
#include "platform/core/Ref.h"
#include "platform/net/CancelToken.h"
#include "platform/net/HttpClient.h"

#include <chrono>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace platform {

class Engine;

// The game's web requests. Requests run on the client's worker; their results reach their
// callbacks on the main loop, at the start of a frame (the input step), once each. A callback
// whose owner (a scene object, or a CancelToken) is gone by then is dropped with its request,
// so no callback ever runs on a destroyed object.
class HttpService : public EngineSystem {
public:
    using Callback = std::function<void(const HttpResult&)>;

    // With the settings' limits (HttpLimits::FromSettings of the process's settings).
                        HttpService();
    explicit            HttpService(HttpLimits defaultLimits);

    // The engine's service, added when it has none.
    static HttpService& Of(Engine& engine);

    HttpRequestId       Send(HttpRequest request, Ref<Object> owner, Callback callback);
    HttpRequestId       Send(HttpRequest request, const CancelToken& owner, Callback callback);
    HttpRequestId       Get(std::string url, Ref<Object> owner, Callback callback);
    HttpRequestId       PostForm(std::string url, std::vector<FormField> fields, Ref<Object> owner, Callback callback);
    // The callback will not be called.
    void                Cancel(HttpRequestId id);

    bool                IsPending(HttpRequestId id) const { return waiting.contains(id); }
    int                 PendingCount() const { return static_cast<int>(waiting.size()); }
    const HttpLimits&   DefaultLimits() const { return client.DefaultLimits(); }

    // Hands out what has arrived; the engine calls this each frame.
    void                PollInput() override;
    // For headless runs and tests: blocks until a result is ready to hand out or the limit passes.
    bool                WaitForResults(std::chrono::milliseconds limit) const;

private:
    struct Waiting {
        Callback        callback;
        Ref<Object>     object;
        std::weak_ptr<const void> token;
        bool            ownedByObject = true;

        bool            OwnerAlive() const { return ownedByObject ? object.IsAlive() : !token.expired(); }
    };

    HttpRequestId       Track(HttpRequest request, Waiting waiting);
    void                DropOrphans();

    HttpClient          client;
    std::unordered_map<HttpRequestId, Waiting> waiting;
    std::vector<HttpClient::Completed> arrived;
    std::vector<HttpRequestId> orphans;
};

}  // namespace platform
