/*
 * Ties each request to a callback and an owner, and runs the callbacks inside PollInput. Track
 * starts the request and files its entry in waiting; PollInput cancels entries whose owner is
 * gone, then matches finished results to the rest by id. No lock guards waiting, so sending,
 * cancelling and polling belong on one thread.
 */
#include "platform/net/HttpService.h"

#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/storage/Settings.h"

namespace platform {

HttpService::HttpService() : HttpService(HttpLimits::FromSettings(Settings::Current())) {}

HttpService::HttpService(HttpLimits defaultLimits) : client(defaultLimits) {}

// Created on first use, when the default constructor reads the limits; settings changed later do
// not reach it.
HttpService& HttpService::Of(Engine& engine) {
    if (HttpService* service = engine.GetSystem<HttpService>()) {
        return *service;
    }
    return engine.AddSystem(std::make_unique<HttpService>());
}

HttpRequestId HttpService::Send(HttpRequest request, Ref<Object> owner, Callback callback) {
    // The flag records which kind of owner the entry has; the token overload fills the other slot
    // and passes false.
    return Track(std::move(request), Waiting{std::move(callback), owner, {}, true});
}

HttpRequestId HttpService::Send(HttpRequest request, const CancelToken& owner, Callback callback) {
    return Track(std::move(request), Waiting{std::move(callback), {}, owner.Watch(), false});
}

HttpRequestId HttpService::Get(std::string url, Ref<Object> owner, Callback callback) {
    return Send(HttpRequest::Get(std::move(url)), owner, std::move(callback));
}

HttpRequestId HttpService::PostForm(std::string url, std::vector<FormField> fields, Ref<Object> owner,
                                    Callback callback) {
    return Send(HttpRequest::PostForm(std::move(url), std::move(fields)), owner, std::move(callback));
}

// Erasing the entry is what silences the callback, even if its result was already taken. Unknown
// or finished ids do nothing.
void HttpService::Cancel(HttpRequestId id) {
    if (waiting.erase(id) > 0) {
        client.Cancel(id);
    }
}

HttpRequestId HttpService::Track(HttpRequest request, Waiting entry) {
    const HttpRequestId id = client.Start(std::move(request));
    // The worker may finish before this line, but the result waits in the client until a later
    // PollInput.
    waiting.emplace(id, std::move(entry));
    return id;
}

void HttpService::PollInput() {
    DropOrphans();
    arrived.clear();
    client.TakeCompleted(arrived);
    for (HttpClient::Completed& done : arrived) {
        const auto found = waiting.find(done.id);
        if (found == waiting.end()) {
            continue;  // cancelled after it finished
        }
        // Out of the table first: the callback may send or cancel requests of its own.
        Waiting entry = std::move(found->second);
        waiting.erase(found);
        // Asked again after DropOrphans, because an earlier callback in this loop may have ended
        // this owner.
        if (!entry.OwnerAlive() || !entry.callback) {
            continue;
        }
        if (!done.result.success) {
            Log::Infof("HttpService: request {} ended with {} ({})", done.id, HttpErrorName(done.result.error),
                       done.result.errorText);
        }
        entry.callback(done.result);
    }
}

// Delivers nothing itself; callbacks still need a PollInput afterwards.
bool HttpService::WaitForResults(std::chrono::milliseconds limit) const {
    return client.WaitForCompleted(limit);
}

// Ids are collected first because Cancel erases from waiting, which would invalidate the loop's
// iterator.
void HttpService::DropOrphans() {
    orphans.clear();
    for (const auto& [id, entry] : waiting) {
        if (!entry.OwnerAlive()) {
            orphans.push_back(id);
        }
    }
    for (const HttpRequestId id : orphans) {
        Cancel(id);
    }
}

}  // namespace platform
