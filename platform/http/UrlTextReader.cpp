/*
 * Performs one blocking transfer with its own curl handle and gathers the body in memory under a
 * byte limit. Read sets the options and lets curl_easy_perform run the whole exchange while OnBody
 * appends chunks to a Body on Read's stack, then judges curl's code before the HTTP status.
 */
#include "platform/http/UrlTextReader.h"

#include <curl/curl.h>

#include <memory>

namespace http {

namespace {

struct Body {
    std::string text;
    std::size_t maxBytes;
};

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* target) {
    auto& body = *static_cast<Body*>(target);
    const std::size_t bytes = size * count;
    // With a limit of 10 bytes, 8 held and 3 arriving make 11, so 0 comes back instead of 3; a
    // body of exactly 10 passes.
    if (body.text.size() + bytes > body.maxBytes) return 0;  // curl ends the transfer with a write error
    body.text.append(data, bytes);
    return bytes;
}

}  // namespace

UrlTextReader::Result UrlTextReader::Read(const std::string& url, std::chrono::milliseconds timeout,
                                          std::size_t maxBytes) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy(curl_easy_init(), &curl_easy_cleanup);
    if (!easy) return {false, {}, "Cannot create a request"};
    Body body{{}, maxBytes};
    char errorBuffer[CURL_ERROR_SIZE] = {};
    CURL* handle = easy.get();
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // Narrower than the list above, so a web server cannot redirect the read to a local file.
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &body);

    const CURLcode code = curl_easy_perform(handle);
    if (code == CURLE_WRITE_ERROR) return {false, {}, "The body is larger than " + std::to_string(maxBytes) + " bytes"};
    if (code != CURLE_OK) return {false, {}, errorBuffer[0] != '\0' ? errorBuffer : curl_easy_strerror(code)};
    // Stays 0 for a file URL, which has no HTTP status and so passes the check below.
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    if (status >= 400) return {false, {}, "HTTP " + std::to_string(status)};
    return {true, std::move(body.text), {}};
}

}  // namespace http
