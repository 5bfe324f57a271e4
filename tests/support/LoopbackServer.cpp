/*
 * Requests of the five registered methods all reach Answer on the server's own threads, which
 * records them and then picks an outcome from the route stored under the exact path. The test's
 * thread changes routes and stalls through the public methods while the server runs. One mutex
 * guards both sides, and a condition variable wakes held requests.
 */
#include "support/LoopbackServer.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace testing_support {

LoopbackServer::LoopbackServer(std::filesystem::path folder) : folder_(std::move(folder)) {
    const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
        Answer(request, response);
    };
    server_.Get(".*", answer);
    server_.Post(".*", answer);
    server_.Put(".*", answer);
    server_.Patch(".*", answer);
    server_.Delete(".*", answer);
    server_.set_tcp_nodelay(true);  // answers go out at once, not after the peer's delayed acknowledgement
    // The port is bound before the listening thread starts, so Url holds the real port as soon as
    // the constructor returns.
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("The loopback server found no free port");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // stop() only ends a server that is already running.
    while (!server_.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex, so that a held request cannot miss it between testing its condition
        // and going to sleep. Without this wake-up, ending the server could wait for the whole
        // stall limit.
        stopping_ = true;
    }
    stallChanged_.notify_all();
    server_.stop();
    thread_.join();
}

std::string LoopbackServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

void LoopbackServer::Handle(const std::string& path, Handler handler) {
    std::lock_guard lock(mutex_);
    routes_[path].handler = std::move(handler);
}

void LoopbackServer::FailTimes(const std::string& path, int count, int status) {
    std::lock_guard lock(mutex_);
    // Replaces the failures still pending instead of adding to them.
    routes_[path].failuresLeft = count;
    routes_[path].failureStatus = status;
}

void LoopbackServer::AnswerNotFound(const std::string& path) {
    std::lock_guard lock(mutex_);
    routes_[path].notFound = true;
}

void LoopbackServer::CloseConnection(const std::string& path) {
    std::lock_guard lock(mutex_);
    routes_[path].closeConnection = true;
}

void LoopbackServer::Stall(const std::string& path) {
    std::lock_guard lock(mutex_);
    stalled_.insert(path);
}

void LoopbackServer::ReleaseStalled() {
    {
        std::lock_guard lock(mutex_);
        stalled_.clear();
    }
    stallChanged_.notify_all();
}

std::vector<ReceivedRequest> LoopbackServer::Requests() const {
    std::lock_guard lock(mutex_);
    return received_;
}

int LoopbackServer::RequestCount(std::string_view path) const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::ranges::count(received_, path, &ReceivedRequest::path));
}

void LoopbackServer::Answer(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex_);
    // Recorded before an outcome is chosen, so failed, dropped and still held requests count too.
    received_.push_back({request.method, request.path, request.headers, request.body, request.files});
    Route route;
    if (const auto found = routes_.find(request.path); found != routes_.end()) {
        if (found->second.failuresLeft > 0) {
            // With a count of 2, two requests take it to 1 and then 0, and the third goes on
            // below.
            --found->second.failuresLeft;
            response.status = found->second.failureStatus;
            return;
        }
        // A copy, because the mutex is given up below; changes made to the route during a stall do
        // not reach this request.
        route = found->second;
    }
    if (route.notFound) {
        response.status = 404;
        return;
    }
    if (route.closeConnection) {
        // A content provider that gives up makes the server drop the connection.
        response.set_chunked_content_provider("application/octet-stream",
                                              [](std::size_t, httplib::DataSink&) { return false; });
        return;
    }
    // Waiting releases the mutex, so ReleaseStalled can get in. A path that is not stalled passes
    // at once, and a timeout simply goes on to the answer.
    stallChanged_.wait_for(lock, kStallLimit, [&] { return stopping_ || !stalled_.contains(request.path); });
    // The handler runs unlocked, so it may call this server's methods without deadlock.
    lock.unlock();
    if (route.handler) {
        route.handler(request, response);
    } else {
        ServeFile(request.path, response);
    }
}

void LoopbackServer::ServeFile(const std::string& path, httplib::Response& response) const {
    // "/a/../b.txt" becomes "b.txt", while a path that climbs above the folder keeps ".." as its
    // first element.
    const std::filesystem::path relative = std::filesystem::path(path).relative_path().lexically_normal();
    std::ifstream file;
    if (!folder_.empty() && !relative.empty() && *relative.begin() != "..") {
        file.open(folder_ / relative, std::ios::binary);
    }
    if (!file) {
        response.status = 404;
        return;
    }
    std::ostringstream content;
    content << file.rdbuf();
    response.set_content(content.str(), "application/octet-stream");
}

}  // namespace testing_support
