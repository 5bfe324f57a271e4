#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

// The content server of a content folder, embedded: serves the folder on
// 127.0.0.1 with a free port from a thread of its own, and answers a POST to
// the boot endpoint "/app-boot" with the server's own address as the JSON
// object {"serverPath": "<address>"}.
class ContentServer {
public:
    explicit ContentServer(const std::filesystem::path& folder);
    ~ContentServer();
    ContentServer(const ContentServer&) = delete;
    ContentServer& operator=(const ContentServer&) = delete;

    // "http://127.0.0.1:<port>"
    const std::string& BaseUrl() const { return baseUrl_; }
    std::string BootEndpoint() const { return baseUrl_ + "/app-boot"; }

private:
    std::unique_ptr<httplib::Server> server_;
    std::string baseUrl_;
    std::thread thread_;
};
