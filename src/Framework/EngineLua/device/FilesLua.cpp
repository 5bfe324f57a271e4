// The scripts' file and path functions. Paths that reach the file system pass
// ScriptFileAccess first; the path texts follow the usual rules, where a
// leading dot starts a name, not an extension.
#include <filesystem>
#include <system_error>

#include "Framework/EngineLua/device/DeviceLua.h"
#include "Framework/EngineLua/device/FileInfo.h"
#include "Framework/EngineLua/device/ScriptFileAccess.h"
#include "platform/engine/frame/Log.h"
#include "platform/lua/Class.h"
#include "platform/lua/ScriptError.h"
#include "platform/services/CrashReporter.h"

namespace OrvexGames {

namespace fs = std::filesystem;

// A file that is not there is no failure; a folder is never deleted.
void FileDelete(const std::string& path) {
    const fs::path file = ScriptFileAccess::ToWrite(path);
    if (fs::is_directory(file)) throw lua::ScriptError("Not a file: " + path);
    fs::remove(file);
}

bool FileExists(const std::string& path) { return fs::is_regular_file(ScriptFileAccess::ToRead(path)); }

// A name that ends in a dot has no extension.
std::string PathExtension(const std::string& path) {
    const std::string extension = fs::path(path).extension().string();
    return extension == "." ? "" : extension;
}

std::string PathFileName(const std::string& path) { return fs::path(path).filename().string(); }

std::string PathFileNameWithoutExtension(const std::string& path) { return fs::path(path).stem().string(); }

void CreateDirectory(const std::string& path) { fs::create_directories(ScriptFileAccess::ToWrite(path)); }

void DeleteDirectory(const std::string& path) {
    const fs::path folder = ScriptFileAccess::ToWrite(path);
    if (!fs::is_directory(folder)) return;
    std::error_code error;
    fs::remove_all(folder, error);
    if (error) {
        const std::string message = "Could not delete " + path + ": " + error.message();
        engine::Log::Error(message);
        throw lua::ScriptError(message);
    }
}

bool FileCopy(const std::string& source, const std::string& destination, bool overwrite) {
    try {
        fs::copy_file(ScriptFileAccess::ToRead(source), ScriptFileAccess::ToWrite(destination),
                      overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none);
        return true;
    } catch (const std::exception& error) {
        services::CrashReporter::CaptureException(error.what());
        return false;
    }
}

void DescribeLuaType(lua::Class<FileInfo>& type) {
    type.Constructor([](const std::string& path) { return FileInfo(path); })
        .Property("Name", [](const FileInfo& f) { return f.Name(); })
        .Property("FullName", [](const FileInfo& f) { return f.FullName(); })
        .Property("DirectoryName", [](const FileInfo& f) { return f.DirectoryName(); })
        .Property("Extension", [](const FileInfo& f) { return f.Extension(); })
        .Property("Exists", [](const FileInfo& f) { return f.Exists(); })
        .Property("Length", [](const FileInfo& f) { return f.Length(); });
}

}  // namespace OrvexGames
