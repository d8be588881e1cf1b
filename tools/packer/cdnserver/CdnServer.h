// CdnServer: a content-delivery folder served over HTTP on the loopback only (127.0.0.1), for tests and local
// play. GET of a file below the folder; anything else is 404. It can be stopped and started again on the same
// port, so a test can take the server down and bring it back while a client keeps its address.
#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace cdnserver {

class CdnServer {
public:
    explicit CdnServer(std::filesystem::path folder);
    ~CdnServer();
    CdnServer(const CdnServer&) = delete;
    CdnServer& operator=(const CdnServer&) = delete;

    // Listens on `port` (0: a free one, or the port of the previous start when there was one); false when
    // the folder is missing or the port cannot be bound. Returns once the server accepts connections.
    bool Start(int port = 0);
    // Closes the listening socket and waits for the serving thread; connections are refused afterwards.
    void Stop();
    bool Running() const { return server_ != nullptr; }

    int Port() const { return port_; }
    // The content root a client appends file names to: "http://127.0.0.1:<port>/".
    std::string Root() const;
    // GET requests answered since construction (every status).
    int Requests() const { return requests_.load(); }
    // GET requests of files that are not the bundle map or its hash (the bundles themselves).
    int BundleRequests() const { return bundleRequests_.load(); }

private:
    std::filesystem::path folder_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    std::atomic<int> requests_{0};
    std::atomic<int> bundleRequests_{0};
};

}  // namespace cdnserver
