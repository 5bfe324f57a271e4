#pragma once

#include <optional>
#include <string>
#include <vector>

namespace services {

// Android's content opener plugin of the live engine: opens a file or URL
// with the app the device chooses. Headless, a failure is scripted through
// Answers().
class ContentOpener {
public:
    struct Script {
        // The message of the failure the plugin raises; none: it opens.
        std::optional<std::string> failure;
    };
    static Script& Answers();
    static const std::vector<std::string>& Opened();

    // Throws std::runtime_error with the plugin's message when it fails.
    static void Open(const std::string& pathOrUrl);
};

}  // namespace services
