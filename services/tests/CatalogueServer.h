#pragma once

#include <httplib.h>

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace game::testing {

// A loopback HTTP server for the more-games tests, started and stopped by the test. Texts set
// with Serve answer GETs of their path; any other path ending in ".png" answers a small PNG;
// "/hang" answers only when the server stops. Every GET is counted by path.
class CatalogueServer {
public:
                        CatalogueServer();
                        ~CatalogueServer();

    std::string         Url(std::string_view path) const;
    void                Serve(const std::string& path, std::string body);
    int                 Hits(const std::string& path) const;
    int                 PngHits() const;

private:
    httplib::Server     server;
    int                 port = 0;
    std::thread         thread;
    mutable std::mutex  mutex;
    std::condition_variable stopping;
    bool                isStopping = false;
    std::map<std::string, std::string> bodies;
    std::map<std::string, int> hits;
};

}  // namespace game::testing
