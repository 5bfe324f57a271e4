#pragma once

#include <string>

#include "Framework/EngineLua/EngineLua.h"

// The Lua faces of the platform's device services.

namespace services {
struct WebCamDevice;
class WebCamTexture;
}  // namespace services

// The engine's names of the camera's types.
template <>
struct OrvexGames::LuaTypeName<services::WebCamDevice> {
    static constexpr const char* value = "engine.WebCamDevice";
};
template <>
struct OrvexGames::LuaTypeName<services::WebCamTexture> {
    static constexpr const char* value = "engine.WebCamTexture";
};

namespace services {
// "GET_CLIPBOARD_TEXT" and "SET_CLIPBOARD_TEXT" (ClipboardLua.cpp).
std::string GetClipboardText();
void SetClipboardText(const std::string& text);
}  // namespace services

namespace services {
// WebCamLua.cpp.
void DescribeLuaType(lua::Class<WebCamDevice>& type);
void DescribeLuaType(lua::Class<WebCamTexture>& type);
}  // namespace services
