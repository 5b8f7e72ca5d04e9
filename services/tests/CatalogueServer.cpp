/*
 * Runs an httplib server on its own thread and answers from maps that the handlers and the test
 * share under one mutex. The constructor registers the handlers, binds a free port, starts the
 * thread and waits for it to run. The destructor wakes hanging requests before it stops the server
 * and joins the thread.
 */
#include "services/tests/CatalogueServer.h"

#include <chrono>
#include <stdexcept>

namespace game::testing {
namespace {

// A PNG signature and an IHDR of 64x32: enough for the size to be read.
std::string SmallPng() {
    const unsigned char bytes[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                   0,    0,   0,   64,  0,    0,    0,    32,   8, 2, 0, 0, 0};
    // The length is passed because the bytes contain zeros; read as a C string they would end
    // after the eighth.
    return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

}  // namespace

CatalogueServer::CatalogueServer() {
    // Registered before the catch-all, since httplib takes the first handler that matches.
    server.Get("/hang", [this](const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        // Counted before the wait, which releases the mutex, so a test can see the request while
        // it hangs.
        ++hits[request.path];
        // Bounded so a broken test still ends.
        stopping.wait_for(lock, std::chrono::seconds(20), [this] { return isStopping; });
        response.set_content("{}", "application/json");
    });
    server.Get(R"(/.*)", [this](const httplib::Request& request, httplib::Response& response) {
        const std::lock_guard lock(mutex);
        ++hits[request.path];
        // Served texts come first, so a path ending in ".png" can be overridden.
        if (const auto found = bodies.find(request.path); found != bodies.end()) {
            response.set_content(found->second, "application/json");
        } else if (request.path.ends_with(".png")) {
            response.set_content(SmallPng(), "image/png");
        } else {
            response.status = 404;
        }
    });
    // Bound before the thread starts, so the port is known to Url.
    port = server.bind_to_any_port("127.0.0.1");
    if (port <= 0) {
        throw std::runtime_error("the catalogue server could not bind");
    }
    thread = std::thread([this] { server.listen_after_bind(); });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!server.is_running() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

CatalogueServer::~CatalogueServer() {
    {
        // Set under the mutex so a handler about to wait cannot miss the wake-up.
        const std::lock_guard lock(mutex);
        isStopping = true;
    }
    stopping.notify_all();
    server.stop();
    thread.join();
}

std::string CatalogueServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port) + std::string(path);
}

void CatalogueServer::Serve(const std::string& path, std::string body) {
    const std::lock_guard lock(mutex);
    bodies[path] = std::move(body);
}

int CatalogueServer::Hits(const std::string& path) const {
    const std::lock_guard lock(mutex);
    const auto found = hits.find(path);
    return found == hits.end() ? 0 : found->second;
}

int CatalogueServer::PngHits() const {
    const std::lock_guard lock(mutex);
    int count = 0;
    for (const auto& [path, n] : hits) {
        if (path.ends_with(".png")) {
            count += n;
        }
    }
    return count;
}

}  // namespace game::testing
