/*
 * Answers questions about one file whose path is checked and resolved once, at construction.
 * Exists and Length then ask the disk on each call, so their answers can change during the
 * object's life.
 */
#include "Framework/EngineLua/device/FileInfo.h"

#include <system_error>

#include "Framework/EngineLua/device/ScriptFileAccess.h"
#include "platform/lua/ScriptError.h"

namespace OrvexGames {

namespace fs = std::filesystem;

FileInfo::FileInfo(const std::string& path) : path_(ScriptFileAccess::ToRead(path)) {}

std::string FileInfo::Extension() const {
    const std::string extension = path_.extension().string();
    return extension == "." ? "" : extension;
}

bool FileInfo::Exists() const { return fs::is_regular_file(path_); }

std::int64_t FileInfo::Length() const {
    std::error_code error;
    // Minus one stands for a missing file, and file_size returns the same value on failure.
    const auto size = fs::is_regular_file(path_) ? fs::file_size(path_, error) : static_cast<std::uintmax_t>(-1);
    if (error || size == static_cast<std::uintmax_t>(-1)) throw lua::ScriptError("Could not find file " + FullName());
    return static_cast<std::int64_t>(size);
}

}  // namespace OrvexGames
