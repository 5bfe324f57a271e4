#include "app/ContentServer.h"

#include <httplib.h>

#include <stdexcept>

ContentServer::ContentServer(const std::filesystem::path& folder) : server_(std::make_unique<httplib::Server>()) {
    if (!std::filesystem::is_directory(folder)) {
        throw std::runtime_error("no content server folder at " + folder.string());
    }
    // Kept-alive connections must not hold up the server's end for long.
    server_->set_keep_alive_timeout(1);
    // Headers and body go out in two writes: without this the body waits for the
    // client's delayed acknowledgement, some 40 ms a request. The library sets it
    // on the listening socket, whose accepted sockets inherit it.
    server_->set_tcp_nodelay(true);
    // The library refuses paths that climb out of the mounted folder.
    server_->set_mount_point("/", folder.string());
    server_->Post("/app-boot", [this](const httplib::Request&, httplib::Response& response) {
        response.set_content("{\"serverPath\":\"" + baseUrl_ + "\"}", "application/json");
    });
    const int port = server_->bind_to_any_port("127.0.0.1");
    if (port < 0) throw std::runtime_error("the content server found no free port");
    baseUrl_ = "http://127.0.0.1:" + std::to_string(port);
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // Stopping works only once it listens.
    while (!server_->is_running()) std::this_thread::yield();
}

ContentServer::~ContentServer() {
    server_->stop();
    if (thread_.joinable()) thread_.join();
}
