#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace OrvexGames {

// What the file system knows of one file, read when asked; scripts make one
// from a path, which must be one they may read (ScriptFileAccess).
class FileInfo {
public:
    static constexpr const char* kLuaName = "OrvexGames.FileInfo";

    explicit FileInfo(const std::string& path);

    std::string Name() const { return path_.filename().string(); }
    std::string FullName() const { return path_.string(); }
    std::string DirectoryName() const { return path_.parent_path().string(); }
    // With its dot; empty when the name has none.
    std::string Extension() const;
    bool Exists() const;
    // Bytes; a script error when there is no such file.
    std::int64_t Length() const;

private:
    std::filesystem::path path_;
};

}  // namespace OrvexGames
