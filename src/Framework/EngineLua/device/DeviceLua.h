#pragma once

#include <optional>
#include <string>

#include "Framework/EngineLua/EngineLua.h"

// The Lua faces of the engine's device wing.

namespace engine {
class Application;
class Input;
enum class KeyCode;
enum class RuntimePlatform;
class Screen;
class SystemInfo;
struct Touch;
enum class TouchPhase;
}  // namespace engine

ENGINE_LUA_TYPE_NAME(Application)
ENGINE_LUA_TYPE_NAME(Input)
ENGINE_LUA_TYPE_NAME(Screen)
ENGINE_LUA_TYPE_NAME(SystemInfo)
ENGINE_LUA_TYPE_NAME(Touch)
ENGINE_LUA_ENUM_NAME(KeyCode)
ENGINE_LUA_ENUM_NAME(RuntimePlatform)
ENGINE_LUA_ENUM_NAME(TouchPhase)

namespace engine {
void DescribeLuaType(lua::Class<Application>& type);
void DescribeLuaType(lua::Class<Input>& type);
void DescribeLuaType(lua::Class<OrvexGames::LuaEnum<KeyCode>>& type);
void DescribeLuaType(lua::Class<OrvexGames::LuaEnum<RuntimePlatform>>& type);
void DescribeLuaType(lua::Class<Screen>& type);
void DescribeLuaType(lua::Class<SystemInfo>& type);
void DescribeLuaType(lua::Class<Touch>& type);
void DescribeLuaType(lua::Class<OrvexGames::LuaEnum<TouchPhase>>& type);

// "PlayerPrefs_SetString" and the other player-preference functions (PlayerPrefsLua.cpp).
void PlayerPrefsSetString(const std::string& key, const std::string& value);
std::string PlayerPrefsGetString(const std::string& key);
std::string PlayerPrefsGetStringDefault(const std::string& key, const std::string& fallback);
void PlayerPrefsSetFloat(const std::string& key, float value);
float PlayerPrefsGetFloat(const std::string& key);
float PlayerPrefsGetFloatDefault(const std::string& key, float fallback);
void PlayerPrefsSave();
void PlayerPrefsDeleteKey(const std::string& key);
}  // namespace engine

namespace OrvexGames {
class FileInfo;

// "FileDelete", "FileExists" and the path functions (FilesLua.cpp).
void FileDelete(const std::string& path);
bool FileExists(const std::string& path);
std::string PathExtension(const std::string& path);
std::string PathFileName(const std::string& path);
std::string PathFileNameWithoutExtension(const std::string& path);
// "CreateDirectory" makes missing parents too; "DeleteDirectory" deletes
// everything in it, and logs and raises a failure; "FileCopy" reports a failure
// to the crash-report service and returns false (FilesLua.cpp).
void CreateDirectory(const std::string& path);
void DeleteDirectory(const std::string& path);
bool FileCopy(const std::string& source, const std::string& destination, bool overwrite);
// The type "FileInfo" (FilesLua.cpp).
void DescribeLuaType(lua::Class<FileInfo>& type);

// "DeviceAspect": the screen's width over its height; none for a screen
// without height (DeviceLua.cpp).
std::optional<float> DeviceAspect();
}  // namespace OrvexGames
