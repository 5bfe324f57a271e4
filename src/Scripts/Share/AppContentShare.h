#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/frame/Routine.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Handle.h"
#include "platform/services/ShareSheet.h"

namespace lua {
template <class T>
class Class;
}

namespace Nelvo {

// Shares a text, a file or a screenshot of the whole screen through the
// platform's share sheet. `onShareCompleted` gets the result's name
// ("Unknown", "Shared", "NotShared") and the app chosen; it and
// `onBeforeScreenshot` are called at once, outside any worker. The share
// sheet is set up by Init, which the editor never calls: there each share is
// a script error.
class AppContentShare {
public:
    static constexpr const char* kLuaName = "Nelvo.AppContentShare";
    static constexpr const char* kNoShareSheet = "There is no share sheet in the editor";
    static constexpr const char* kScreenshotName = "shared img.png";

    // (result name, target)
    using ShareCompleted = std::function<void(std::string, std::string)>;
    using Action = std::function<void()>;

    // Keeps the component the screenshot routine runs on and makes the share sheet.
    static void Init(engine::Component& coroutineProxy);
    static void Share(const std::string& subject, const std::string& text, ShareCompleted onShareCompleted);
    static void ShareFile(const std::string& filepath, const std::string& subject, const std::string& text,
                          ShareCompleted onShareCompleted);
    // Each call keeps its own arguments, also when two wait for the end of the same frame.
    static void ShareWithScreenshot(const std::string& subject, const std::string& text, const std::string& url,
                                    ShareCompleted onShareCompleted, Action onBeforeScreenshot);
    // Lets go of the share sheet and what its result handler holds.
    static void Release();

private:
    static services::ShareSheet& Controller();
    static services::ShareSheet::ResultHandler ResultHandler(ShareCompleted onShareCompleted);
    static engine::Routine ScreenshotShare(std::string subject, std::string text, std::string url,
                                           ShareCompleted onShareCompleted, Action onBeforeScreenshot);

    static engine::Handle<engine::Component> coroutineProxy_;
    static std::unique_ptr<services::ShareSheet> controller_;
};

void DescribeLuaType(lua::Class<AppContentShare>& type);

}  // namespace Nelvo
