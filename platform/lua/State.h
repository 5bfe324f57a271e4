#pragma once

#include <lua.hpp>

#include <cstddef>
#include <string>
#include <string_view>

namespace lua {

inline constexpr std::size_t kDefaultMemoryLimit = std::size_t{2} << 30;

// A state for downloaded content: the base, coroutine, table, string, math and
// bit32 libraries and os.time, os.clock, os.date and os.difftime; no file,
// package or debug access, and chunks are text only. It holds at most
// kDefaultMemoryLimit bytes and stops at an interrupt request. Close it with
// lua_close.
lua_State* NewSandboxedState();

// The most memory the state `L` (made by NewSandboxedState) may hold; past
// it an allocation fails and Lua raises its own "not enough memory".
void SetMemoryLimit(lua_State* L, std::size_t bytes);

// Asks the scripts of every state to stop: the script running now, and any
// that runs until ClearInterrupt, raises the script error "interrupted"
// within ten thousand instructions. Async-signal-safe, callable from any thread.
void RequestInterrupt();
void ClearInterrupt();

// Compiles `text` under `chunkName` (text mode only) and pushes the function.
// With `envIndex` set, that table becomes the chunk's table of globals.
// Throws SyntaxError with the place the compiler reported.
void Compile(lua_State* L, std::string_view text, const std::string& chunkName, int envIndex = 0);

}  // namespace lua
