#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace testing_support {

// What the server saw of one request.
struct ReceivedRequest {
    std::string method;
    std::string path;
    httplib::Headers headers;
    std::string body;
    httplib::MultipartFormDataMap form;
};

// An HTTP server on 127.0.0.1 with a free port, answering on its own threads for the life
// of the object. It serves a folder and handlers registered by path, and routes can be
// told to misbehave. Requests for a path are answered, in this order of precedence: a
// pending failure, 404, a closed connection, a stall, then the handler or the file.
class LoopbackServer {
public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    // How long a stalled request is held at most when nobody releases it.
    static constexpr std::chrono::seconds kStallLimit{5};

    explicit LoopbackServer(std::filesystem::path folder = {});
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // "http://127.0.0.1:<port>" followed by path, which starts with "/".
    std::string Url(std::string_view path) const;

    // Answers every method on path.
    void Handle(const std::string& path, Handler handler);
    // The next `count` requests for path get `status` (an error page) instead.
    void FailTimes(const std::string& path, int count, int status = 500);
    void AnswerNotFound(const std::string& path);
    // Requests for path get the response head, then the connection closes.
    void CloseConnection(const std::string& path);
    // Requests for path are held until ReleaseStalled(), the stall limit, or the server's end.
    void Stall(const std::string& path);
    // Lets held requests go on and stops stalling.
    void ReleaseStalled();

    std::vector<ReceivedRequest> Requests() const;
    int RequestCount(std::string_view path) const;

private:
    struct Route {
        Handler handler;
        int failuresLeft = 0;
        int failureStatus = 500;
        bool notFound = false;
        bool closeConnection = false;
    };

    void Answer(const httplib::Request& request, httplib::Response& response);
    void ServeFile(const std::string& path, httplib::Response& response) const;

    std::filesystem::path folder_;
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;

    mutable std::mutex mutex_;
    std::condition_variable stallChanged_;
    std::map<std::string, Route, std::less<>> routes_;
    std::set<std::string, std::less<>> stalled_;
    bool stopping_ = false;
    std::vector<ReceivedRequest> received_;
};

}  // namespace testing_support
