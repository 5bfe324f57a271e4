#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace http {

// One section of a multipart form: a text field, or a file part when it has a file name.
// A file part holds the file's bytes, read by whoever made it, so that every attempt
// sends the same file and a missing file is that caller's error, not a failed request.
// Members default explicitly so that designated initialisers may leave any out.
struct FormSection {
    std::string name{};
    std::string content{};  // the field's text, or the file's bytes
    std::optional<std::string> fileName{};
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
