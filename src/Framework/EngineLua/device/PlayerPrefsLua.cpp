// The scripts' "PlayerPrefs_…" functions, bound straight to the engine's
// player preferences; a getter without a default gets the engine's (an empty
// text, 0).
#include "Framework/EngineLua/device/DeviceLua.h"
#include "platform/engine/device/PlayerPrefs.h"

namespace engine {

void PlayerPrefsSetString(const std::string& key, const std::string& value) {
    PlayerPrefs::SetString(key, value);
}

std::string PlayerPrefsGetString(const std::string& key) { return PlayerPrefs::GetString(key); }

std::string PlayerPrefsGetStringDefault(const std::string& key, const std::string& fallback) {
    return PlayerPrefs::GetString(key, fallback);
}

void PlayerPrefsSetFloat(const std::string& key, float value) { PlayerPrefs::SetFloat(key, value); }

float PlayerPrefsGetFloat(const std::string& key) { return PlayerPrefs::GetFloat(key); }

float PlayerPrefsGetFloatDefault(const std::string& key, float fallback) {
    return PlayerPrefs::GetFloat(key, fallback);
}

void PlayerPrefsSave() { PlayerPrefs::Save(); }

void PlayerPrefsDeleteKey(const std::string& key) { PlayerPrefs::DeleteKey(key); }

}  // namespace engine
