/*
 * Runs a small http server on a thread of its own, so that tests can send the reward form over a
 * real socket. The constructor binds the port, starts the thread and waits for it to listen; the
 * destructor stops the server and joins the thread. The reply text and the last request are shared
 * between the test and the server under one mutex, so a test may set or read them while the server
 * runs.
 */
#pragma once

#include <httplib.h>

#include <chrono>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

namespace game::testing {

// The reward server on 127.0.0.1 at a port the system picks: answers the restore form with a
// set text and keeps the last form body it got.
class RewardServer {
public:
                        RewardServer() {
                            server.Post("/TarvoleGameData/GameReward.aspx",
                                        [this](const httplib::Request& request, httplib::Response& response) {
                                            // The handler runs on a server thread, so the lock
                                            // covers storing the request and reading the reply.
                                            const std::lock_guard lock(mutex);
                                            lastBody = request.body;
                                            lastType = request.get_header_value("Content-Type");
                                            response.set_content(reply, "text/plain");
                                        });
                            // Binding before the thread starts makes the port known to Url at
                            // once. A failed bind also throws while there is no running thread,
                            // whose destruction unjoined would end the program.
                            port = server.bind_to_any_port("127.0.0.1");
                            if (port <= 0) {
                                throw std::runtime_error("the reward server could not bind");
                            }
                            thread = std::thread([this] { server.listen_after_bind(); });
                            // stop() before the accept loop runs would be lost: wait for it, bounded.
                            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
                            while (!server.is_running() && std::chrono::steady_clock::now() < deadline) {
                                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                            }
                        }
                        ~RewardServer() {
                            // Stopping makes the listen call return so that join can finish. The
                            // thread uses the members, so it must be over before they are
                            // destroyed.
                            server.stop();
                            thread.join();
                        }

    // Needs no lock, as port is written only in the constructor.
    std::string         Url() const { return "http://127.0.0.1:" + std::to_string(port); }
    void                Reply(std::string text) {
                            const std::lock_guard lock(mutex);
                            reply = std::move(text);
                        }
    std::string         LastBody() const {
                            const std::lock_guard lock(mutex);
                            return lastBody;
                        }
    std::string         LastType() const {
                            const std::lock_guard lock(mutex);
                            return lastType;
                        }

private:
    httplib::Server     server;
    int                 port = 0;
    std::thread         thread;
    // Mutable so that the const getters can lock it.
    mutable std::mutex  mutex;
    std::string         reply;
    // Empty until the first post arrives, which is how a test sees that nothing was sent.
    std::string         lastBody;
    std::string         lastType;
};

}  // namespace game::testing
