/*
 * Opens one document at a time in the platform's preview and reports its dismissal to the caller.
 * AddFile accepts or clears the path, and StartQuickLook checks it again before marking the
 * preview busy and showing it. The busy flag and the dismissal callback are static, so all
 * requests share them until QuickLookDismissCallBack clears both.
 */
#include "Framework/Libs/QuickLook/QuickLook.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "Framework/EngineLua/device/ScriptFileAccess.h"
#include "Framework/Lua/LuaReleaseList.h"
#include "platform/engine/frame/Log.h"
#include "platform/lua/ScriptError.h"
#include "platform/services/DocumentPreview.h"

bool QuickLook::isProcessingQuickLook_ = false;
QuickLook::Action QuickLook::QUICKLOOKDISMISSCALLBACK;

namespace {

// Hands Release to the release list during static initialization, so that the script function kept
// for dismissal can be dropped from there.
const OrvexGames::LuaReleaseList::Place releasePlace(OrvexGames::LuaReleaseList::Holder::PreviewDismissal,
                                                     &QuickLook::Release);

// A path outside the folders scripts may read counts as no file.
bool IsFile(const std::string& path) {
    try {
        return std::filesystem::is_regular_file(OrvexGames::ScriptFileAccess::ToRead(path));
    } catch (const lua::ScriptError&) {
        return false;
    }
}

// Empty text counts as blank too. The unsigned char parameter matters, since isspace is undefined
// for negative values.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

void Call(const QuickLook::Action& action) {
    if (action) action();
}

}  // namespace

QuickLook& QuickLook::AddFile(const std::string& filePath) {
    if (!filePath.empty() && IsFile(filePath)) {
        file_ = filePath;
    } else {
        engine::Log::Error("File does not exist at path or permission denied: " + filePath);
        file_.reset();
    }
    return *this;
}

void QuickLook::StartQuickLook(Action quickLookDismissCallBack, Action failToOpenQuickLook) {
    // Refused before anything is stored, so the running preview keeps its own dismissal callback.
    if (isProcessingQuickLook_) {
        Call(failToOpenQuickLook);
        engine::Log::Info("Aborting the call cozn already running Quicklook !!!!");
        return;
    }
    if (!file_ || IsBlank(*file_)) {
        Call(failToOpenQuickLook);
        engine::Log::Warning("QuickLook Error: attempting to show nothing!");
        return;
    }
    // Checked again because the file may have disappeared since AddFile.
    if (!IsFile(*file_)) {
        Call(failToOpenQuickLook);
        engine::Log::Info(" **** file not present  !!!!  ");
        return;
    }
    if (!services::DocumentPreview::IsAvailable()) {
        engine::Log::Info("No quicklook set up for this platform.");
        return;
    }
    // Flag and callback are set before Show, so they are in place whenever the dismissal is
    // reported.
    isProcessingQuickLook_ = true;
    QUICKLOOKDISMISSCALLBACK = std::move(quickLookDismissCallBack);
    services::DocumentPreview::Show(*file_, &QuickLook::QuickLookDismissCallBack);
}

// The request is over before the callback runs: a callback that fails does
// not leave the preview busy, and one that starts the next preview may.
void QuickLook::QuickLookDismissCallBack() {
    engine::Log::Info("QuickLook dismissed");
    const Action dismissed = std::move(QUICKLOOKDISMISSCALLBACK);
    // A moved-from function has an unspecified value, so it is emptied explicitly.
    QUICKLOOKDISMISSCALLBACK = nullptr;
    isProcessingQuickLook_ = false;
    Call(dismissed);
}

// The busy flag stays as it is: a preview still open goes on blocking others, and its dismissal
// then finds an empty callback and only clears the flag.
void QuickLook::Release() { QUICKLOOKDISMISSCALLBACK = nullptr; }
