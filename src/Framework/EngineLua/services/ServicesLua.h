#pragma once

#include <string>

// The Lua faces of the platform's device services.

namespace services {
// "GET_CLIPBOARD_TEXT" and "SET_CLIPBOARD_TEXT" (ClipboardLua.cpp).
std::string GetClipboardText();
void SetClipboardText(const std::string& text);
}  // namespace services
