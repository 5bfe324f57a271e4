#pragma once

#include <functional>
#include <optional>
#include <string>

namespace services {

// The platform's native document preview of the live engine; Android has
// none. Headless, the user closes a preview through Dismiss(), or at once
// when scripted so.
class DocumentPreview {
public:
    struct Script {
        bool userClosesAtOnce = false;
    };
    static Script& Answers();

    static bool IsAvailable();
    // Shows the file; `onDismissed` runs when the user closes the preview.
    static void Show(const std::string& path, std::function<void()> onDismissed);
    // The file shown now, if any.
    static std::optional<std::string> Showing();
    // The user closes the preview shown now; nothing when none is shown.
    static void Dismiss();
};

}  // namespace services
