// The scripts' file and path functions. Paths that reach the file system pass
// ScriptFileAccess first; the path texts follow the usual rules, where a
// leading dot starts a name, not an extension.
#include <filesystem>

#include "Framework/EngineLua/device/DeviceLua.h"
#include "Framework/EngineLua/device/ScriptFileAccess.h"
#include "platform/lua/ScriptError.h"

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

}  // namespace OrvexGames
