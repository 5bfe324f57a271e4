#pragma once

#include <string>
#include <string_view>

namespace engine {

// Player preferences of the live engine: typed values by key, kept in the JSON
// file "PlayerPrefs.json" under Application::persistentDataPath(). The file
// is read at the first access and written by Save() and when the application
// quits. A getter of the wrong type for a key returns the default. Keys and
// texts are byte strings, kept byte for byte. A file that holds no
// preferences is ignored, and kept as "PlayerPrefs.json.bad" by the next save.
class PlayerPrefs {
public:
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetString(std::string_view key, std::string_view value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes the file (making its folder) when something changed since the
    // last read or write. A failure is logged as an error.
    static void Save();
    // The file's path.
    static std::string FilePath();
};

}  // namespace engine
