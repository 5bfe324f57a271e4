#pragma once

#include <lua.hpp>

#include <string>
#include <string_view>

namespace lua {

// A state for downloaded content: the base, coroutine, table, string, math and
// bit32 libraries and os.time, os.clock, os.date and os.difftime; no file,
// package or debug access, and chunks are text only.
lua_State* NewSandboxedState();

// Compiles `text` under `chunkName` (text mode only) and pushes the function.
// With `envIndex` set, that table becomes the chunk's table of globals.
// Throws SyntaxError with the place the compiler reported.
void Compile(lua_State* L, std::string_view text, const std::string& chunkName, int envIndex = 0);

}  // namespace lua
