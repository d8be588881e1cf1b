#include "CdnServer.h"

#include <chrono>

#include <httplib.h>

namespace cdnserver {

CdnServer::CdnServer(std::filesystem::path folder) : folder_(std::move(folder)) {}

CdnServer::~CdnServer() {
    Stop();
}

std::string CdnServer::Root() const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/";
}

bool CdnServer::Start(int port) {
    if (server_) return true;
    std::error_code ec;
    if (!std::filesystem::is_directory(folder_, ec)) return false;
    if (port == 0) port = port_;
    auto server = std::make_unique<httplib::Server>();
    // The mount point refuses paths that climb out of the folder.
    if (!server->set_mount_point("/", folder_.string())) return false;
    // One request per connection: a client's idle kept-alive connections would hold every serving thread.
    server->set_keep_alive_max_count(1);
    server->set_pre_routing_handler([this](const httplib::Request& req, httplib::Response&) {
        ++requests_;
        if (req.path.rfind("/BundleMap", 0) != 0) ++bundleRequests_;
        return httplib::Server::HandlerResponse::Unhandled;
    });
    int bound = port > 0 ? (server->bind_to_port("127.0.0.1", port) ? port : -1)
                         : server->bind_to_any_port("127.0.0.1");
    if (bound <= 0) return false;
    port_ = bound;
    httplib::Server* raw = server.get();
    thread_ = std::thread([raw] { raw->listen_after_bind(); });
    server_ = std::move(server);
    // Bounded: listen_after_bind has the socket already; it only has to enter its accept loop.
    for (int i = 0; i < 500 && !server_->is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return server_->is_running();
}

void CdnServer::Stop() {
    if (!server_) return;
    server_->stop();
    if (thread_.joinable()) thread_.join();
    server_.reset();
}

}  // namespace cdnserver
