/*
 * Runs one HTTP request on a libcurl easy handle and writes the outcome into the HttpTransfer that
 * callers hold. Start sets the handle up; while curl is driven from outside, it calls OnHeader,
 * OnBody and OnProgress with this object as their pointer; Finish then judges the outcome and
 * Deliver reports it. The callbacks stop a transfer through their return value, and Finish
 * translates the curl code that follows, with writeError_ carrying the text of a failed write. The
 * object must stay at one address from Start on, since curl keeps pointers into it.
 */
#include "platform/http/CurlTransfer.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace http {

namespace {

// The result is a view into the caller's characters, so it must not outlive them. The casts matter
// because isspace is undefined for negative char values.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// Header names are case-insensitive in HTTP; lowering them lets "Content-Length" and
// "content-length" share one map key.
std::string Lowercase(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

// Curl says how long a failed connect took; without that, repeated failures read alike.
std::string WithoutDuration(std::string text) {
    // "port 80 after 21 ms: Could not connect" becomes "port 80: Could not connect". Without
    // digits followed by " ms" the text stays as it is.
    const std::size_t after = text.find(" after ");
    if (after == std::string::npos) return text;
    std::size_t end = after + 7;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
    if (end > after + 7 && text.compare(end, 3, " ms") == 0) text.erase(after, end + 3 - after);
    return text;
}

// "HTTP/1.1 404 Not Found": the status and its reason, which HTTP/2 leaves out.
void ReadStatusLine(std::string_view line, long& status, std::string& reason) {
    const std::size_t codeAt = line.find(' ');
    status = 0;
    reason.clear();
    if (codeAt == std::string_view::npos) return;
    std::string_view rest = line.substr(codeAt + 1);
    const std::size_t reasonAt = rest.find(' ');
    // Without a reason reasonAt is npos, the largest size_t, so min picks the end of the line. A
    // code that is not a number leaves status at 0.
    std::from_chars(rest.data(), rest.data() + std::min(reasonAt, rest.size()), status);
    if (reasonAt != std::string_view::npos) reason = Trim(rest.substr(reasonAt + 1));
}

// Whole seconds read as seconds: 60000 ms gives "60 s", 1500 ms gives "1500 ms".
std::string Duration(std::chrono::milliseconds time) {
    if (time.count() % 1000 == 0) return std::to_string(time.count() / 1000) + " s";
    return std::to_string(time.count()) + " ms";
}

}  // namespace

CurlTransfer::CurlTransfer(HttpRequest request, const HttpSettings& settings,
                           HttpClient::CompletionCallback onCompleted)
    : request_(std::move(request)),
      settings_(settings),
      onCompleted_(std::move(onCompleted)),
      transfer_(new HttpTransfer()) {}

// Abort changes nothing once a result is set; otherwise it tells holders of the shared transfer
// that the request is over. The easy handle must have left its multi handle by now, and it is
// cleaned up before the form and header list it refers to.
CurlTransfer::~CurlTransfer() {
    transfer_->Abort();
    DiscardDownloadFile();
    if (easy_) curl_easy_cleanup(easy_);
    curl_mime_free(mime_);
    curl_slist_free_all(headers_);
}

bool CurlTransfer::Start() {
    easy_ = curl_easy_init();
    if (!easy_) {
        Fail(HttpResult::ConnectionError, "Cannot create a request");
        return false;
    }
    // Opened before any network traffic, so a target that cannot be written fails the request at
    // once.
    if (!request_.downloadPath.empty() && !OpenDownloadFile()) return false;

    curl_easy_setopt(easy_, CURLOPT_URL, request_.url.c_str());
    curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, errorBuffer_);
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    // Addresses come from content and scripts: never let one reach local files or other protocols.
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirect targets have their own protocol list.
    curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
    // An eleventh redirect makes curl give up, which Finish reports as a ConnectionError.
    curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &CurlTransfer::OnBody);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &CurlTransfer::OnHeader);
    curl_easy_setopt(easy_, CURLOPT_HEADERDATA, this);
    // Curl calls the progress function only when this is switched off; without it the inactivity
    // time-out would not work.
    curl_easy_setopt(easy_, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy_, CURLOPT_XFERINFOFUNCTION, &CurlTransfer::OnProgress);
    curl_easy_setopt(easy_, CURLOPT_XFERINFODATA, this);
    // The inactivity clock starts here; left at its default it would count from the clock's epoch.
    lastActivity_ = std::chrono::steady_clock::now();
    if (request_.timeoutSeconds > 0) curl_easy_setopt(easy_, CURLOPT_TIMEOUT, request_.timeoutSeconds);

    for (const auto& [name, value] : request_.headers) {
        // Curl copies the string, but the list itself must live as long as the transfer uses it,
        // so the destructor frees it.
        headers_ = curl_slist_append(headers_, (name + ": " + value).c_str());
    }
    if (headers_) curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
    SetBody();
    return true;
}

// Picks the body by priority: form sections win over request_.body, and HEAD sends neither. A
// DELETE without a body takes the last branch and sends zero bytes.
void CurlTransfer::SetBody() {
    const std::string& method = request_.method;
    if (!request_.form.empty()) {
        mime_ = curl_mime_init(easy_);
        for (const auto& section : request_.form) {
            curl_mimepart* part = curl_mime_addpart(mime_);
            curl_mime_name(part, section.name.c_str());
            curl_mime_data(part, section.content.data(), section.content.size());
            if (section.fileName) curl_mime_filename(part, section.fileName->c_str());
            if (!section.contentType.empty()) curl_mime_type(part, section.contentType.c_str());
        }
        curl_easy_setopt(easy_, CURLOPT_MIMEPOST, mime_);
        // MIMEPOST already implies POST; CUSTOMREQUEST replaces just the method word, and the form
        // is still sent.
        if (method != "POST") curl_easy_setopt(easy_, CURLOPT_CUSTOMREQUEST, method.c_str());
    } else if (method == "HEAD") {
        // Makes curl send HEAD and not wait for a body that the headers may announce.
        curl_easy_setopt(easy_, CURLOPT_NOBODY, 1L);
    } else if (method != "GET" || !request_.body.empty()) {
        // Curl keeps this pointer without copying the bytes, so request_.body must stay unchanged
        // until the transfer ends. The explicit size lets the body contain zero bytes.
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, request_.body.data());
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
        if (method != "POST") curl_easy_setopt(easy_, CURLOPT_CUSTOMREQUEST, method.c_str());
    }
}

// The transfer counts as done from here on. A temporary file goes too, while a body already kept
// in memory stays readable.
void CurlTransfer::Fail(HttpResult result, std::string error) {
    transfer_->result_ = result;
    transfer_->error_ = std::move(error);
    DiscardDownloadFile();
}

// The order of the tests matters: a curl failure outranks the HTTP status, and the download is
// moved into place only after both have passed.
void CurlTransfer::Finish(CURLcode code) {
    HttpTransfer& transfer = *transfer_;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &transfer.statusCode_);
    // Closing flushes buffered bytes, so a full disk may show up only here; it has to happen
    // before the file is renamed.
    const bool stored = CloseDownloadFile();

    if (code == CURLE_WRITE_ERROR || (code == CURLE_OK && !stored)) {
        Fail(HttpResult::DataProcessingError, writeError_.empty() ? errorBuffer_ : writeError_);
    } else if (code == CURLE_READ_ERROR) {
        Fail(HttpResult::DataProcessingError, errorBuffer_);
    } else if (code == CURLE_ABORTED_BY_CALLBACK) {
        // OnProgress is what stops a transfer with this code, and it does so for inactivity.
        Fail(HttpResult::ConnectionError, "Nothing sent or received for " + Duration(settings_.inactivityTimeout));
    } else if (code != CURLE_OK) {
        // Curl may leave the error buffer empty; its general text for the code then stands in.
        Fail(HttpResult::ConnectionError, WithoutDuration(*errorBuffer_ ? errorBuffer_ : curl_easy_strerror(code)));
    } else if (transfer.statusCode_ >= 400) {
        Fail(HttpResult::ProtocolError, statusLine_);
    } else if (!temporaryPath_.empty() && std::rename(temporaryPath_.c_str(), request_.downloadPath.c_str()) != 0) {
        Fail(HttpResult::DataProcessingError,
             "Cannot write " + request_.downloadPath.string() + ": " + std::strerror(errno));
    } else {
        // The file now belongs to the target path, so the destructor must find nothing to discard.
        temporaryPath_.clear();
        transfer.result_ = HttpResult::Success;
    }
}

void CurlTransfer::Deliver() {
    if (!Aborted() && onCompleted_) onCompleted_(*transfer_);
}

// Returning anything but the number of bytes offered makes curl end with CURLE_WRITE_ERROR. The
// status tested is the one OnHeader read, as statusCode_ is not filled in until Finish.
std::size_t CurlTransfer::OnBody(char* data, std::size_t size, std::size_t count, void* self) {
    auto& me = *static_cast<CurlTransfer*>(self);
    const std::size_t bytes = size * count;
    // An error page never goes into the target file; it is kept like any body in memory.
    if (me.file_ && me.responseStatus_ < 400) {
        if (std::fwrite(data, 1, bytes, me.file_) != bytes) {
            me.writeError_ = "Cannot write " + me.request_.downloadPath.string() + ": " + std::strerror(errno);
            return 0;
        }
    } else if (!me.KeepInMemory(data, bytes)) {
        return 0;
    }
    me.transfer_->downloadedBytes_ += bytes;
    me.lastActivity_ = std::chrono::steady_clock::now();
    return bytes;
}

bool CurlTransfer::KeepInMemory(const char* data, std::size_t bytes) {
    std::string& body = transfer_->body_;
    // The body never exceeds the cap, so this subtraction cannot wrap, while adding the sizes
    // could. With a cap of 100 and 90 bytes held, 10 more fit and 11 are refused.
    if (bytes > settings_.maxBodyBytes - body.size()) {
        writeError_ = "The response body is larger than " + std::to_string(settings_.maxBodyBytes) + " bytes";
        return false;
    }
    body.append(data, bytes);
    return true;
}

// Uploads have no callback of their own here, so a changed running total counts as activity;
// OnBody and OnHeader reset the clock for downloads.
int CurlTransfer::OnProgress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t uploaded) {
    auto& me = *static_cast<CurlTransfer*>(self);
    const auto now = std::chrono::steady_clock::now();
    if (uploaded != me.uploaded_) {
        me.uploaded_ = uploaded;
        me.lastActivity_ = now;
    }
    return now - me.lastActivity_ > me.settings_.inactivityTimeout ? 1 : 0;
}

// Curl passes one complete header line per call, and the blank line that ends the headers matches
// neither branch.
std::size_t CurlTransfer::OnHeader(char* data, std::size_t size, std::size_t count, void* self) {
    auto& me = *static_cast<CurlTransfer*>(self);
    HttpTransfer& transfer = *me.transfer_;
    me.lastActivity_ = std::chrono::steady_clock::now();
    const std::string_view line = Trim(std::string_view(data, size * count));
    if (line.starts_with("HTTP/")) {
        // A new response (after a redirect or an interim answer): only the last one counts.
        me.statusLine_ = line;
        ReadStatusLine(line, me.responseStatus_, transfer.statusReason_);
        transfer.responseHeaders_.clear();
        transfer.expectedBytes_.reset();
    } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
        const std::string name = Lowercase(Trim(line.substr(0, colon)));
        const std::string_view value = Trim(line.substr(colon + 1));
        std::string& stored = transfer.responseHeaders_[name];
        // A repeated header with values "a" and "b" ends up as "a, b".
        stored = stored.empty() ? std::string(value) : stored + ", " + std::string(value);
        std::uint64_t length = 0;
        if (name == "content-length" &&
            std::from_chars(value.data(), value.data() + value.size(), length).ec == std::errc()) {
            transfer.expectedBytes_ = length;
        }
    }
    return size * count;
}

bool CurlTransfer::OpenDownloadFile() {
    // The same directory keeps the later rename within one file system. mkstemp replaces the X's
    // in place, so pattern then holds the real name.
    std::string pattern = request_.downloadPath.string() + ".XXXXXX";
    const int descriptor = mkstemp(pattern.data());
    if (descriptor >= 0) {
        // mkstemp gives access to the owner alone; this lets others read the finished download.
        fchmod(descriptor, 0644);
        file_ = fdopen(descriptor, "wb");
        if (!file_) close(descriptor);
        // Recorded even when fdopen failed, so that Fail removes the file just created.
        temporaryPath_ = pattern;
    }
    if (!file_) {
        const std::string reason = std::strerror(errno);
        Fail(HttpResult::DataProcessingError, "Cannot write " + request_.downloadPath.string() + ": " + reason);
    }
    return file_ != nullptr;
}

// Calling it again is harmless: with no open file it reports success. An earlier write error is
// kept, being nearer to the cause.
bool CurlTransfer::CloseDownloadFile() {
    if (!file_) return true;
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    if (!closed && writeError_.empty()) {
        writeError_ = "Cannot write " + request_.downloadPath.string() + ": " + std::strerror(errno);
    }
    return closed;
}

// Does nothing after a successful Finish, which leaves no file open and no temporary path.
void CurlTransfer::DiscardDownloadFile() {
    CloseDownloadFile();
    if (!temporaryPath_.empty()) std::remove(temporaryPath_.c_str());
    temporaryPath_.clear();
}

}  // namespace http
