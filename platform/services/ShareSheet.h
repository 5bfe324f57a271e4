#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace services {

// The outcome the share sheet reports, numbered as the platform numbers it.
enum class ShareResult { Unknown = 0, Shared = 1, NotShared = 2 };
std::string_view NameOf(ShareResult result);

// What one opening of the share sheet offered.
struct SharedContent {
    std::string subject;
    std::string text;
    std::string url;
    std::vector<std::string> files;
};

// The platform's native share sheet: an object that collects what to share
// and opens the sheet. Headless, the user's choice is scripted through
// Answers() for the live engine and reported at once.
class ShareSheet {
public:
    using ResultHandler = std::function<void(ShareResult result, const std::string& target)>;
    struct Script {
        ShareResult result = ShareResult::Shared;
        // The app the user chooses; empty for none.
        std::string target;
    };
    static Script& Answers();
    // Every opening of a share sheet, in order.
    static const std::vector<SharedContent>& Opened();

    void Clear();
    // `mimeType` empty: the sheet tells the type itself.
    void AddFile(const std::string& path, const std::string& mimeType = {});
    void SetSubject(const std::string& subject) { content_.subject = subject; }
    void SetText(const std::string& text) { content_.text = text; }
    void SetUrl(const std::string& url) { content_.url = url; }
    void SetResultHandler(ResultHandler handler) { handler_ = std::move(handler); }
    void Open();

private:
    SharedContent content_;
    ResultHandler handler_;
};

}  // namespace services
