/*
 * Fills one shared share sheet and opens it. Init makes the sheet and Release destroys it; each
 * share gets it through Controller, which throws when there is none, then clears it, sets its
 * fields and result handler, and opens it. Text and file shares do this within the call, while a
 * screenshot share runs as a routine on the component kept by Init and fills the sheet only after
 * the end of the frame.
 */
#include "Scripts/Share/AppContentShare.h"

#include <fstream>
#include <stdexcept>

#include "Framework/EngineLua/device/ScriptFileAccess.h"
#include "Framework/Lua/LuaReleaseList.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/device/Screen.h"
#include "platform/engine/frame/Log.h"
#include "platform/lua/ScriptError.h"
#include "platform/services/ScreenCapture.h"

namespace Nelvo {

engine::Handle<engine::Component> AppContentShare::coroutineProxy_;
std::unique_ptr<services::ShareSheet> AppContentShare::controller_;

namespace {
// Enters Release in the Lua release list during static initialization, since the sheet's result
// handler can hold a script's callback.
const OrvexGames::LuaReleaseList::Place releasePlace(OrvexGames::LuaReleaseList::Holder::ShareResult,
                                                     &AppContentShare::Release);
}  // namespace

void AppContentShare::Init(engine::Component& coroutineProxy) {
    coroutineProxy_ = &coroutineProxy;
    controller_ = std::make_unique<services::ShareSheet>();
}

void AppContentShare::Release() { controller_.reset(); }

services::ShareSheet& AppContentShare::Controller() {
    if (!controller_) throw lua::ScriptError(kNoShareSheet);
    return *controller_;
}

services::ShareSheet::ResultHandler AppContentShare::ResultHandler(ShareCompleted onShareCompleted) {
    // The lambda owns the callback, because the handler stays with the sheet after the share call
    // has returned.
    return [onShareCompleted = std::move(onShareCompleted)](services::ShareResult result, const std::string& target) {
        const std::string name(services::NameOf(result));
        // An empty callback is allowed; the result is logged all the same.
        if (onShareCompleted) onShareCompleted(name, target);
        engine::Log::Info("Share result: " + name + ", selected app: " + target);
    };
}

void AppContentShare::Share(const std::string& subject, const std::string& text, ShareCompleted onShareCompleted) {
    services::ShareSheet& sheet = Controller();
    sheet.Clear();
    sheet.SetSubject(subject);
    sheet.SetText(text);
    sheet.SetResultHandler(ResultHandler(std::move(onShareCompleted)));
    sheet.Open();
}

void AppContentShare::ShareFile(const std::string& filepath, const std::string& subject, const std::string& text,
                                ShareCompleted onShareCompleted) {
    services::ShareSheet& sheet = Controller();
    // Resolved before the sheet is touched, so an exception here leaves the sheet's earlier
    // contents as they were.
    const std::string file = OrvexGames::ScriptFileAccess::ToRead(filepath).string();
    sheet.Clear();
    sheet.AddFile(file);
    sheet.SetSubject(subject);
    sheet.SetText(text);
    sheet.SetResultHandler(ResultHandler(std::move(onShareCompleted)));
    sheet.Open();
}

void AppContentShare::ShareWithScreenshot(const std::string& subject, const std::string& text, const std::string& url,
                                          ShareCompleted onShareCompleted, Action onBeforeScreenshot) {
    // Called only for its check: without a sheet the script gets the error from its own call, not
    // later inside the routine.
    Controller();
    engine::Component* proxy = coroutineProxy_.Get();
    if (proxy == nullptr) throw lua::ScriptError("The shell's main object is gone");
    proxy->StartRoutine(
        ScreenshotShare(subject, text, url, std::move(onShareCompleted), std::move(onBeforeScreenshot)));
}

// The arguments are taken by value because the routine outlives the call that started it;
// references could dangle after the wait.
engine::Routine AppContentShare::ScreenshotShare(std::string subject, std::string text, std::string url,
                                                 ShareCompleted onShareCompleted, Action onBeforeScreenshot) {
    // Runs before the wait, so what it changes on screen can still be part of the captured frame.
    if (onBeforeScreenshot) onBeforeScreenshot();
    co_await engine::EndOfFrame{};

    const std::string png = services::ScreenCapture::ReadScreenAsPng(engine::Screen::width(), engine::Screen::height());
    const std::string path = engine::Application::temporaryCachePath() + "/" + kScreenshotName;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    // The flush pushes buffered bytes out, so a failed write is noticed here, before the sheet is
    // given the file.
    if (!out.write(png.data(), static_cast<std::streamsize>(png.size())) || !out.flush())
        throw std::runtime_error("Could not write " + path);
    out.close();

    // Fetched again after the wait, since Release may have destroyed the sheet in the meantime;
    // Controller then throws.
    services::ShareSheet& sheet = Controller();
    sheet.Clear();
    sheet.AddFile(path);
    sheet.SetSubject(subject);
    sheet.SetText(text);
    sheet.SetUrl(url);
    sheet.SetResultHandler(ResultHandler(std::move(onShareCompleted)));
    sheet.Open();
}

}  // namespace Nelvo
