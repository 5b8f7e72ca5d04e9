/*
 * Moves HTTP transfers between the callers' threads and one worker thread that drives a libcurl
 * multi handle. Start and Cancel edit lists under the mutex and wake the worker; Run swaps those
 * lists out, adds or drops transfers, lets libcurl make progress and passes ended ones to Finish,
 * which queues results for TakeCompleted. A transfer is owned first by incoming, then by the
 * worker's active map, which needs no lock. Callers touch the multi handle through
 * curl_multi_wakeup alone, the one multi call libcurl allows from another thread.
 */
#include "platform/net/HttpClient.h"

#include "platform/net/HttpEndpoint.h"
#include "platform/net/UrlEncoding.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace platform {
namespace {

// Global setup has to precede other libcurl use. Clients built at the same time on several threads
// wait here until the first call is through.
void InitialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// At least 1, because libcurl takes 0 as no total time-out or its own connect default: 0.0004 s
// would truncate to 0 and becomes 1, while 2.5 s gives 2500.
long Milliseconds(float seconds) {
    return std::max(1L, static_cast<long>(seconds * 1000.0f));
}

// One transfer on the worker.
struct Transfer {
    HttpRequestId       id = 0;
    HttpRequest         request;
    HttpLimits          limits;
    // Null until AddTransfer runs on the worker, so a request cancelled while still queued has no
    // handle to clean up.
    CURL*               easy = nullptr;
    // The encoded form. libcurl reads it in place while sending, so it must live unchanged as long
    // as the transfer.
    std::string         postBody;
    std::string         body;
    bool                tooLarge = false;
    // libcurl writes here through a raw pointer, one reason the struct cannot be copied and is
    // held by unique_ptr.
    char                errorBuffer[CURL_ERROR_SIZE] = {};

                        Transfer() = default;
                        Transfer(const Transfer&) = delete;
    Transfer&           operator=(const Transfer&) = delete;
                        ~Transfer() {
                            if (easy != nullptr) {
                                // The handle must have left the multi handle by now; Finish, Drop
                                // and Impl's destructor each remove it first.
                                curl_easy_cleanup(easy);
                            }
                        }
};

// libcurl delivers the body in pieces, so the cap is tested against the running total. With a cap
// of 10 and 6 bytes held, 4 more are kept and 5 more end the transfer.
std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
    Transfer& transfer = *static_cast<Transfer*>(user);
    const std::size_t length = size * count;
    if (transfer.body.size() + length > transfer.limits.maxBodyBytes) {
        transfer.tooLarge = true;
        return 0;  // libcurl stops the transfer with a write error
    }
    transfer.body.append(data, length);
    return length;
}

HttpError ErrorOf(CURLcode code, bool tooLarge) {
    switch (code) {
        case CURLE_OK: return HttpError::None;
        case CURLE_OPERATION_TIMEDOUT: return HttpError::Timeout;
        case CURLE_FILESIZE_EXCEEDED: return HttpError::TooLarge;
        // A refused write looks the same to libcurl whatever its cause; the flag set by WriteBody
        // tells an oversized body from other write failures.
        case CURLE_WRITE_ERROR: return tooLarge ? HttpError::TooLarge : HttpError::Transfer;
        case CURLE_COULDNT_CONNECT:
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY: return HttpError::Unreachable;
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR: return HttpError::Tls;
        case CURLE_TOO_MANY_REDIRECTS: return HttpError::TooManyRedirects;
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_URL_MALFORMAT: return HttpError::BadAddress;
        default: return HttpError::Transfer;
    }
}

}  // namespace

struct HttpClient::Impl {
    explicit            Impl(HttpLimits limits);
                        ~Impl();

    void                Run();
    void                AddTransfer(std::unique_ptr<Transfer> transfer);
    void                Finish(CURL* easy, CURLcode code);
    void                Drop(HttpRequestId id);

    const HttpLimits    defaultLimits;
    CURLM*              multi = nullptr;

    // Shared with the callers' threads.
    mutable std::mutex  mutex;
    mutable std::condition_variable completedSignal;
    std::vector<std::unique_ptr<Transfer>> incoming;
    // Ids cancelled when no longer in incoming. They stay until the worker's next pass, so that
    // Finish can see them in between.
    std::vector<HttpRequestId> cancels;
    std::vector<Completed> completed;
    bool                stopping = false;
    // Starts at 1, which leaves the default id 0 to mean no request.
    std::atomic<HttpRequestId> nextId{1};

    // The worker's own.
    std::unordered_map<HttpRequestId, std::unique_ptr<Transfer>> active;
    std::thread         worker;
};

HttpClient::Impl::Impl(HttpLimits limits) : defaultLimits(limits) {
    InitialiseCurlOnce();
    multi = curl_multi_init();
    // Started last, since Run uses the multi handle and the lists at once.
    worker = std::thread([this] { Run(); });
}

// The order matters: raise the flag, wake the poll so the join need not wait out its second, and
// touch active only after the join. Easy handles leave the multi handle before they are freed, and
// the multi handle goes last. Requests still in incoming have no handle yet and are freed with the
// list.
HttpClient::Impl::~Impl() {
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    curl_multi_wakeup(multi);
    worker.join();
    for (auto& [id, transfer] : active) {
        curl_multi_remove_handle(multi, transfer->easy);
    }
    active.clear();
    curl_multi_cleanup(multi);
}

void HttpClient::Impl::Run() {
    std::vector<std::unique_ptr<Transfer>> starting;
    std::vector<HttpRequestId> dropping;
    while (true) {
        {
            const std::lock_guard lock(mutex);
            if (stopping) {
                return;
            }
            // Both local lists are empty here, so the swap takes all pending work and leaves the
            // callers empty lists. libcurl then runs without the lock, and callers never wait on
            // the network.
            std::swap(starting, incoming);
            std::swap(dropping, cancels);
        }
        for (std::unique_ptr<Transfer>& transfer : starting) {
            AddTransfer(std::move(transfer));
        }
        starting.clear();
        for (const HttpRequestId id : dropping) {
            Drop(id);
        }
        dropping.clear();

        int running = 0;
        curl_multi_perform(multi, &running);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
            if (message->msg == CURLMSG_DONE) {
                // Handle and code are passed by value because the message is no longer valid once
                // Finish removes the handle.
                Finish(message->easy_handle, message->data.result);
            }
        }
        // Wakes early for new work, a cancel or the end; the second is a ceiling, not a tick.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
}

// libcurl is given raw pointers into the Transfer. They stay good when ownership moves into
// active, as only the unique_ptr moves and not the object.
void HttpClient::Impl::AddTransfer(std::unique_ptr<Transfer> transfer) {
    transfer->easy = curl_easy_init();
    CURL* const easy = transfer->easy;
    const HttpRequest& request = transfer->request;
    const HttpLimits& limits = transfer->limits;
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
    // Keeps libcurl from using signals for its time-outs, which would not suit a process with
    // several threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // A secure request never follows a redirect down to plain http.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, HttpEndpoint::IsSecure(request.url) ? "https" : "http,https");
    // With a limit of 0 a redirect is not followed and its 3xx status comes back as the answer,
    // instead of failing as too many redirects.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, limits.maxRedirects > 0 ? 1L : 0L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(limits.maxRedirects));
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(limits.connectTimeoutSeconds));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(limits.totalTimeoutSeconds));
    // Refuses a body early when the server announces its length; WriteBody holds the cap for the
    // rest.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBodyBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, WriteBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "twin-stick-shooter");
    if (request.method == HttpMethod::Post) {
        transfer->postBody = UrlEncoding::FormBody(request.form);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer->postBody.size()));
        // Setting the fields also makes the request a POST. The text is not copied, hence
        // postBody.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->postBody.c_str());
    }
    curl_multi_add_handle(multi, easy);
    const HttpRequestId id = transfer->id;
    active.emplace(id, std::move(transfer));
}

// Turns an ended transfer into a Completed. An answer outside 2xx keeps its status and body, so a
// 404 gives success false, HttpStatus and the server's page; a failed exchange keeps status 0 and
// no partial body.
void HttpClient::Impl::Finish(CURL* easy, CURLcode code) {
    char* user = nullptr;
    curl_easy_getinfo(easy, CURLINFO_PRIVATE, &user);
    const HttpRequestId id = reinterpret_cast<Transfer*>(user)->id;
    const auto found = active.find(id);
    if (found == active.end()) {
        return;
    }
    Transfer& transfer = *found->second;
    Completed done;
    done.id = id;
    HttpResult& result = done.result;
    result.error = ErrorOf(code, transfer.tooLarge);
    if (code == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        result.status = static_cast<int>(status);
        result.success = status >= 200 && status < 300;
        result.body = std::move(transfer.body);
        if (!result.success) {
            result.error = HttpError::HttpStatus;
            result.errorText = "HTTP status " + std::to_string(status);
        }
    } else {
        // The buffer stays empty when libcurl has no detail to add, so the general text for the
        // code stands in.
        result.errorText = transfer.errorBuffer[0] != '\0' ? transfer.errorBuffer : curl_easy_strerror(code);
        if (result.error == HttpError::TooLarge) {
            result.errorText = "the body is larger than " + std::to_string(transfer.limits.maxBodyBytes) + " bytes";
        }
    }
    // Out of the multi handle first, because the erase destroys the Transfer and its easy handle.
    // Nothing below may use transfer or easy.
    curl_multi_remove_handle(multi, easy);
    active.erase(found);
    {
        const std::lock_guard lock(mutex);
        // A cancel that came in while this finished still wins.
        if (std::find(cancels.begin(), cancels.end(), id) == cancels.end()) {
            completed.push_back(std::move(done));
        }
    }
    completedSignal.notify_all();
}

// An unknown id is ignored: the request may have finished before its cancel was read.
void HttpClient::Impl::Drop(HttpRequestId id) {
    const auto found = active.find(id);
    if (found != active.end()) {
        curl_multi_remove_handle(multi, found->second->easy);
        active.erase(found);
    }
}

HttpClient::HttpClient(HttpLimits limits) : defaultLimits(limits), impl(std::make_unique<Impl>(limits)) {}

// Defined here because unique_ptr needs the complete Impl to destroy it.
HttpClient::~HttpClient() = default;

HttpRequestId HttpClient::Start(HttpRequest request) {
    auto transfer = std::make_unique<Transfer>();
    transfer->id = impl->nextId++;
    // Read before the request is moved away on the next line.
    transfer->limits = request.limits.value_or(defaultLimits);
    transfer->request = std::move(request);
    // Kept aside because the worker may own, or even have finished, the transfer by the time this
    // returns.
    const HttpRequestId id = transfer->id;
    {
        const std::lock_guard lock(impl->mutex);
        impl->incoming.push_back(std::move(transfer));
    }
    curl_multi_wakeup(impl->multi);
    return id;
}

// A request is in incoming, with the worker, or in completed. Holding one lock over all three
// lists means Finish either sees the cancel or has already queued the result that is erased here.
void HttpClient::Cancel(HttpRequestId id) {
    {
        const std::lock_guard lock(impl->mutex);
        const auto queued = std::find_if(impl->incoming.begin(), impl->incoming.end(),
                                         [id](const std::unique_ptr<Transfer>& t) { return t->id == id; });
        if (queued != impl->incoming.end()) {
            impl->incoming.erase(queued);
        } else {
            impl->cancels.push_back(id);
        }
        std::erase_if(impl->completed, [id](const Completed& done) { return done.id == id; });
    }
    curl_multi_wakeup(impl->multi);
}

void HttpClient::TakeCompleted(std::vector<Completed>& into) {
    const std::lock_guard lock(impl->mutex);
    for (Completed& done : impl->completed) {
        into.push_back(std::move(done));
    }
    impl->completed.clear();
}

bool HttpClient::WaitForCompleted(std::chrono::milliseconds limit) const {
    std::unique_lock lock(impl->mutex);
    // The lock is released while waiting, so the worker can queue. A result already there returns
    // at once, and it stays queued for TakeCompleted.
    return impl->completedSignal.wait_for(lock, limit, [this] { return !impl->completed.empty(); });
}

}  // namespace platform
