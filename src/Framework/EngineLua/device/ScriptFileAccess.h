#pragma once

#include <filesystem>
#include <string>

namespace OrvexGames {

// The folders that paths from scripts may name: the device's data folders
// (persistent data, temporary cache) to read and write, and the application's
// own content (engine::Application::dataPath) to read only. A path is judged
// once it is absolute, normalised and has its ".." and symbolic links
// resolved; any other path is a script error naming it.
class ScriptFileAccess {
public:
    // The resolved path, inside one of the three folders.
    static std::filesystem::path ToRead(const std::string& path);
    // The resolved path, inside one of the data folders.
    static std::filesystem::path ToWrite(const std::string& path);
};

}  // namespace OrvexGames
