#pragma once

#include <functional>
#include <optional>
#include <string>

// A request to show one document in the platform's document preview; one
// preview at a time for the whole process. Where the platform has none, a
// request only says so and the preview is never marked as in progress.
class QuickLook {
public:
    using Action = std::function<void()>;

    // Takes the file when one is there; otherwise logs the error and holds no
    // file, so that the next start fails instead of showing an earlier file.
    QuickLook& AddFile(const std::string& filePath);
    // Shows the file; `failToOpenQuickLook` runs when it cannot, and
    // `quickLookDismissCallBack` when the user has closed the preview.
    void StartQuickLook(Action quickLookDismissCallBack, Action failToOpenQuickLook);
    // The platform preview reports here that the user closed it.
    static void QuickLookDismissCallBack();

    const std::optional<std::string>& file() const { return file_; }
    static bool isProcessingQuickLook() { return isProcessingQuickLook_; }
    // Forgets the kept dismissal callback, which holds a script function.
    static void Release();

private:
    std::optional<std::string> file_;
    static bool isProcessingQuickLook_;
    static Action QUICKLOOKDISMISSCALLBACK;
};
