#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace http {

// One section of a multipart form: a text field, or a file part when filePath is set.
// Members default explicitly so that designated initialisers may leave any out.
struct FormSection {
    std::string name{};
    std::string text{};
    std::filesystem::path filePath{};
    std::string fileName{};
    std::string contentType{};
};

// What to send and where the response body goes. Fill it with designated initialisers:
// HttpRequest{.url = u, .method = "POST", .body = bytes}.
struct HttpRequest {
    std::string url{};  // http:// or https:// only
    std::string method = "GET";
    std::vector<std::pair<std::string, std::string>> headers{};
    std::string body{};                    // raw bytes uploaded as the request body
    std::vector<FormSection> form{};       // when not empty, a multipart/form-data body instead
    std::filesystem::path downloadPath{};  // when set, the body goes to this file, else to memory
    long timeoutSeconds = 0;               // for the whole request; 0 sets no limit beyond inactivity
};

}  // namespace http
