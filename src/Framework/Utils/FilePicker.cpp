/*
 * Takes a script's request for a document from a permission check through the platform picker to a
 * copy in persistent storage. SelectFile goes on to Pick, directly or once the user has granted
 * permission, or else answers onCancel. Pick passes a chosen path to CopyPicked, which answers
 * onSelect, or onCancel when copying fails. The list of document types is static, so it is shared
 * by later picks and has to be set before them.
 */
#include "Framework/Utils/FilePicker.h"

#include <filesystem>
#include <system_error>

#include "Framework/Lua/LuaMap.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/device/FileReplacement.h"
#include "platform/engine/frame/Log.h"
#include "platform/services/CrashReporter.h"
#include "platform/services/DocumentPicker.h"

namespace OrvexGames {

namespace fs = std::filesystem;
using services::DocumentPicker;
using services::PickerPermission;

std::vector<std::string> FilePicker::mimeFileTypes_;

// Replaces the former list instead of adding to it.
void FilePicker::SetSupportedFileTypes(const std::vector<std::string>& fileTypes) {
    mimeFileTypes_.clear();
    for (const std::string& extension : fileTypes)
        mimeFileTypes_.push_back(DocumentPicker::ConvertExtensionToFileType(extension));
}

// A busy picker and a permission denied for good answer the script too, so
// that it does not wait for ever.
void FilePicker::SelectFile(const lua::Ref& onSelect, const lua::Ref& onCancel) {
    if (DocumentPicker::IsBusy()) {
        LuaMap::RunLuaCallbackInWorker(onCancel, std::string(kBusy));
        return;
    }
    switch (DocumentPicker::CheckPermission()) {
        case PickerPermission::ShouldAsk:
            engine::Log::Info("Requesting permission");
            // Both callbacks are captured by value, since the answer may come after SelectFile has
            // returned.
            DocumentPicker::RequestPermission([onSelect, onCancel](PickerPermission answer) {
                if (answer == PickerPermission::Granted) {
                    Pick(onSelect, onCancel);
                } else {
                    LuaMap::RunLuaCallbackInWorker(onCancel, std::string(kNoPermission));
                }
            });
            break;
        case PickerPermission::Granted:
            Pick(onSelect, onCancel);
            break;
        case PickerPermission::Denied:
            engine::Log::Info("Opening Permission Settings");
            // The script is answered without waiting for the settings, so it has to call
            // SelectFile again after a change there.
            DocumentPicker::OpenSettings();
            LuaMap::RunLuaCallbackInWorker(onCancel, std::string(kNoPermission));
            break;
    }
}

void FilePicker::Pick(const lua::Ref& onSelect, const lua::Ref& onCancel) {
    // The callback writes to this local, so it has to run before PickFile returns. What decides a
    // cancel is a missing path, not the returned state, which is only logged.
    std::optional<std::string> picked;
    const PickerPermission state =
        DocumentPicker::PickFile(mimeFileTypes_, [&picked](std::optional<std::string> path) { picked = std::move(path); });
    engine::Log::Info("Pick File Permission result: " + std::string(services::NameOf(state)));
    if (!picked) {
        engine::Log::Info("Operation cancelled");
        LuaMap::RunLuaCallbackInWorker(onCancel);
        return;
    }
    CopyPicked(*picked, onSelect, onCancel);
}

namespace {
// A failed copy leaves the previous one. Throws as the standard library's copy and rename do.
void Copy(const fs::path& source, const fs::path& destination) {
    const auto failure =
        engine::FileReplacement::Write(destination, ".part", [&source](const fs::path& part) {
            std::error_code error;
            // Reports by error code, so that the failed step comes back in `failure`. Overwriting
            // lets a ".part" file left by an earlier attempt be replaced.
            fs::copy_file(source, part, fs::copy_options::overwrite_existing, error);
            return error;
        });
    if (!failure) return;
    if (failure->step == engine::FileReplacement::Step::Write) {
        throw fs::filesystem_error("cannot copy file", source, failure->temporary, failure->reason);
    }
    throw fs::filesystem_error("cannot rename", failure->temporary, destination, failure->reason);
}
}  // namespace

// Picking the copy itself keeps it.
void FilePicker::CopyPicked(const std::string& picked, const lua::Ref& onSelect, const lua::Ref& onCancel) {
    try {
        const fs::path source(picked);
        const std::string fileName = source.filename().string();
        std::string extension = source.extension().string();
        // A name ending in a dot, such as "notes.", has the extension "."; clearing it gives
        // "user_file" and not "user_file.".
        if (extension == ".") extension.clear();
        const fs::path destination = engine::Application::persistentDataPath() + "/user_file" + extension;
        std::error_code ignored;
        // With no earlier copy the comparison fails and yields false, so copying goes ahead; the
        // error code keeps that case from throwing.
        if (!fs::equivalent(source, destination, ignored)) Copy(source, destination);
        engine::Log::Info("Picked file: " + picked);
        LuaMap::RunLuaCallbackInWorker(onSelect, destination.string(), fileName);
    } catch (const std::exception& error) {
        LuaMap::RunLuaCallbackInWorker(onCancel, std::string(error.what()));
        services::CrashReporter::CaptureException(error.what());
    }
}

}  // namespace OrvexGames
