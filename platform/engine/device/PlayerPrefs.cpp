/*
 * Keeps the preferences in memory as one JSON object, which the getters and setters share and
 * Save() writes out. Access goes through Loaded(), which reads the file the first time; setters
 * and deletions then mark the state dirty, and Save() does nothing while it is not. A file that
 * could not be understood is remembered as unreadable, so that the next save moves it aside before
 * the new file takes its name.
 */
#include "platform/engine/device/PlayerPrefs.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>

#include "platform/engine/device/Application.h"
#include "platform/engine/device/detail/PlayerPrefsFile.h"
#include "platform/engine/device/detail/PlayerPrefsState.h"
#include "platform/engine/frame/Log.h"
#include "platform/engine/frame/detail/EngineState.h"

namespace engine {

namespace {
namespace fs = std::filesystem;

detail::PlayerPrefsState& Loaded() {
    detail::PlayerPrefsState& prefs = detail::Service<detail::PlayerPrefsState>();
    if (prefs.loaded) return prefs;
    // Set before the file is read, so a missing or unreadable file is tried once and warned about
    // once, not at each access.
    prefs.loaded = true;
    const std::string path = PlayerPrefs::FilePath();
    std::ifstream in(path, std::ios::binary);
    std::optional<nlohmann::json> values;
    if (in) {
        std::stringstream text;
        text << in.rdbuf();
        values = detail::PlayerPrefsFile::Parse(text.str());
    } else {
        std::error_code error;
        // No file is the normal first run and leaves empty preferences. A file that exists but
        // cannot be opened goes on without values and counts as unreadable.
        if (!fs::exists(path, error)) return prefs;
    }
    if (values) {
        prefs.values = std::move(*values);
    } else {
        prefs.unreadable = true;
        Log::Warning("PlayerPrefs: ignoring the unreadable file " + path + "; saving keeps it as " + path +
                     ".bad");
    }
    return prefs;
}

// The unreadable file goes aside before a new one takes its place. False when
// it could not, so that it is not overwritten.
bool KeepUnreadableFile(detail::PlayerPrefsState& prefs, const fs::path& path) {
    if (!prefs.unreadable) return true;
    const fs::path kept = path.string() + ".bad";
    std::error_code error;
    fs::rename(path, kept, error);
    // A file that has vanished since it was read leaves nothing to keep, so the save may go on.
    if (error && error != std::errc::no_such_file_or_directory) {
        Log::Error("PlayerPrefs: could not keep the unreadable file as " + kept.string() + ": " +
                   error.message());
        return false;
    }
    prefs.unreadable = false;
    return true;
}

// The pointer leads into the shared values: use it before the next store or deletion.
const nlohmann::json* Find(std::string_view key) {
    const nlohmann::json& values = Loaded().values;
    auto found = values.find(std::string(key));
    return found == values.end() ? nullptr : &*found;
}

void Store(std::string_view key, nlohmann::json value) {
    detail::PlayerPrefsState& prefs = Loaded();
    prefs.values[std::string(key)] = std::move(value);
    prefs.dirty = true;
}
}  // namespace

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    const nlohmann::json* value = Find(key);
    return value && value->is_string() ? value->get<std::string>() : std::string(defaultValue);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Store(key, std::string(value)); }

// Stored types are not converted: after SetInt("a", 3), GetInt gives 3 but GetFloat gives its
// default.
int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    const nlohmann::json* value = Find(key);
    return value && value->is_number_integer() ? value->get<int>() : defaultValue;
}

void PlayerPrefs::SetInt(std::string_view key, int value) { Store(key, value); }

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    const nlohmann::json* value = Find(key);
    return value && value->is_number_float() ? static_cast<float>(value->get<double>()) : defaultValue;
}

// Widening to double is exact, so GetFloat's cast back yields the same float.
void PlayerPrefs::SetFloat(std::string_view key, float value) { Store(key, static_cast<double>(value)); }

bool PlayerPrefs::HasKey(std::string_view key) { return Find(key) != nullptr; }

void PlayerPrefs::DeleteKey(std::string_view key) {
    detail::PlayerPrefsState& prefs = Loaded();
    if (prefs.values.erase(std::string(key)) > 0) prefs.dirty = true;
}

// Loads first, so that a later access does not read the old file back in over the cleared values.
void PlayerPrefs::DeleteAll() {
    detail::PlayerPrefsState& prefs = Loaded();
    prefs.values = nlohmann::json::object();
    prefs.dirty = true;
}

void PlayerPrefs::Save() {
    // Takes the state without Loaded(), as saving before any access has nothing to write and need
    // not read the file.
    detail::PlayerPrefsState& prefs = detail::Service<detail::PlayerPrefsState>();
    if (!prefs.loaded || !prefs.dirty) return;
    const fs::path path = FilePath();
    std::error_code error;
    // The error is not looked at here: without the folder the stream below fails to open, and that
    // is logged.
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), error);
    const fs::path temporary = path.string() + ".tmp";
    {
        // This scope closes the stream before the file is renamed.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << detail::PlayerPrefsFile::Format(prefs.values);
        if (!out) {
            Log::Error("PlayerPrefs: could not write " + path.string());
            return;
        }
    }
    if (!KeepUnreadableFile(prefs, path)) return;
    fs::rename(temporary, path, error);
    if (error) {
        Log::Error("PlayerPrefs: could not write " + path.string() + ": " + error.message());
        return;
    }
    // Reached only after the rename; an earlier return leaves the state dirty, so the next Save()
    // tries again.
    prefs.dirty = false;
}

std::string PlayerPrefs::FilePath() {
    return (fs::path(Application::persistentDataPath()) / "PlayerPrefs.json").string();
}

}  // namespace engine
