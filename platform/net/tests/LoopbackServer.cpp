/*
 * Serves fixed answers over HTTP or TLS from a thread of its own, so client tests need no outside
 * network. Construction sets the routes, binds a port, starts the thread and waits for it to run;
 * destruction undoes this in an order that can't hang on a waiting handler. The mutex guards the
 * release flag and the count of hanging requests, which handler threads share with the test's
 * thread.
 */
#include "platform/net/tests/LoopbackServer.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

namespace platform::testing_net {
namespace {

// An EC key and a certificate for 127.0.0.1 signed by that key, as PEM files in the folder.
void WriteSelfSignedCertificate(const std::string& certFile, const std::string& keyFile) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    // X.509 counts versions from zero, so 2 means version 3.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // Valid from an hour ago until an hour ahead; the certificate is made anew for each server.
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // The issuer is the certificate's own subject, which together with signing by its own key
    // makes it self-signed.
    X509_set_issuer_name(cert, name);
    // The signature covers the fields set above, so signing comes after them.
    X509_sign(cert, key, EVP_sha256());
    FILE* certOut = std::fopen(certFile.c_str(), "wb");
    PEM_write_X509(certOut, cert);
    std::fclose(certOut);
    FILE* keyOut = std::fopen(keyFile.c_str(), "wb");
    PEM_write_PrivateKey(keyOut, key, nullptr, nullptr, 0, nullptr, nullptr);
    std::fclose(keyOut);
    X509_free(cert);
    EVP_PKEY_free(key);
}

}  // namespace

LoopbackServer::LoopbackServer() : LoopbackServer(std::make_unique<httplib::Server>(), false) {}

// Both files have to be on disk before the TLS server is made from their paths. The folder and its
// files are left in place afterwards.
std::unique_ptr<LoopbackServer> LoopbackServer::SelfSignedTls(const std::string& folder) {
    std::filesystem::create_directories(folder);
    const std::string certFile = folder + "/cert.pem";
    const std::string keyFile = folder + "/key.pem";
    WriteSelfSignedCertificate(certFile, keyFile);
    auto server = std::make_unique<httplib::SSLServer>(certFile.c_str(), keyFile.c_str());
    // Plain new, because make_unique can't reach the private constructor.
    return std::unique_ptr<LoopbackServer>(new LoopbackServer(std::move(server), true));
}

LoopbackServer::LoopbackServer(std::unique_ptr<httplib::Server> httpServer, bool isSecure)
    : server(std::move(httpServer)), secure(isSecure) {
    // Routes are set before the thread starts, so no request can meet a server without them.
    Route();
    port = server->bind_to_any_port("127.0.0.1");
    if (port <= 0) {
        // Thrown before the thread is started, so there is nothing to join.
        throw std::runtime_error("the loopback server could not bind");
    }
    // The socket already listens, so requests made before the thread runs wait in its backlog.
    thread = std::thread([this] { server->listen_after_bind(); });
    // stop() before the accept loop has started is lost and the loop would then run forever:
    // wait until it runs (bounded, so a broken machine still ends the test).
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!server->is_running() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// Releasing comes first, since a /hang handler could otherwise hold up the shutdown for as long as
// 20 seconds. stop() then ends the accept loop, and join() has to follow because destroying a
// joinable std::thread ends the process.
LoopbackServer::~LoopbackServer() {
    ReleaseHangers();
    server->stop();
    thread.join();
}

void LoopbackServer::Route() {
    server->Get("/hello", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("hello world", "text/plain");
    });
    server->Get("/empty", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("", "text/plain");
    });
    server->Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
        response.set_content(request.get_header_value("Content-Type") + "\n" + request.body, "text/plain");
    });
    server->Get("/missing", [](const httplib::Request&, httplib::Response& response) {
        response.status = 404;
        response.set_content("not here", "text/plain");
    });
    server->Get("/big", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(std::string(kBigSize, 'b'), "application/octet-stream");
    });
    server->Get("/big-chunked", [](const httplib::Request&, httplib::Response& response) {
        response.set_chunked_content_provider("application/octet-stream",
                                              [](std::size_t offset, httplib::DataSink& sink) {
                                                  // Called again with the offset reached so far: 16
                                                  // chunks of 4096 bytes make 65536, and the next call
                                                  // ends the body.
                                                  if (offset >= kBigSize) {
                                                      sink.done();
                                                      return true;
                                                  }
                                                  const std::string chunk(4096, 'c');
                                                  return sink.write(chunk.data(), chunk.size());
                                              });
    });
    server->Get("/hang", [this](const httplib::Request&, httplib::Response& response) {
        // The wait gives the mutex up, so other handlers, HangingRequests() and ReleaseHangers()
        // can take it meanwhile. The predicate covers spurious wake-ups and a release that came
        // before the request.
        std::unique_lock lock(mutex);
        ++hanging;
        // Bounded so a broken test still ends.
        released.wait_for(lock, std::chrono::seconds(20), [this] { return isReleased; });
        --hanging;
        response.set_content("late", "text/plain");
    });
    server->Get("/redirect", [](const httplib::Request&, httplib::Response& response) {
        response.set_redirect("/hello");
    });
    server->Get("/loop", [](const httplib::Request&, httplib::Response& response) {
        response.set_redirect("/loop");
    });
}

std::string LoopbackServer::Url(std::string_view path) const {
    return std::string(secure ? "https" : "http") + "://127.0.0.1:" + std::to_string(port) + std::string(path);
}

// The flag is never reset, so any later /hang request is answered at once.
void LoopbackServer::ReleaseHangers() {
    {
        const std::lock_guard lock(mutex);
        isReleased = true;
    }
    // Notified after the lock is dropped, so woken handlers don't run straight into it.
    released.notify_all();
}

int LoopbackServer::HangingRequests() const {
    const std::lock_guard lock(mutex);
    return hanging;
}

// Finds a port by letting the system pick one. The socket is bound but never listens, and its
// number stays unused only until something else takes it.
int LoopbackServer::ClosedPort() {
    const int socketId = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 asks the system for a free port; getsockname() below writes the chosen one into the
    // same struct.
    address.sin_port = 0;
    ::bind(socketId, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(socketId, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(socketId);
    // The socket address holds the port in network byte order.
    return ntohs(address.sin_port);
}

}  // namespace platform::testing_net
