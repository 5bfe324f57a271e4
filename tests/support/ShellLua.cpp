/*
 * Each test gets a Lua state opened in the constructor and closed in the destructor. Run compiles
 * and calls a chunk on it, and the boot scripts and the string form of ErrorOf go through Run.
 */
#include "support/ShellLua.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "Framework/Lua/LuaMap.h"
#include "platform/lua/Errors.h"
#include "platform/lua/State.h"

namespace testing_support {

using OrvexGames::LuaMap;

ShellLua::ShellLua() {
    LuaMap::Init();
    LuaMap::scriptRoot = "shell";
    LuaMap::ReplaceCoroutineResume();
}

ShellLua::~ShellLua() { LuaMap::Close(); }

std::string ShellLua::Run(const std::string& code, const std::string& chunk) {
    lua_State* L = LuaMap::Lua();
    const int top = lua_gettop(L);
    lua::Compile(L, code, chunk);
    lua::ProtectedCall(L, 0, 1);
    std::string result;
    // A nil result gives "", the same as an empty string. The conversion pushes its text on the
    // stack, so it is copied before the stack is cut back to its old height.
    if (!lua_isnil(L, -1)) result = luaL_tolstring(L, -1, nullptr);
    lua_settop(L, top);
    return result;
}

std::string ShellLua::ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const lua::ScriptError& error) {
        return error.Message();
    }
    return "no error";
}

std::string ShellLua::ErrorOf(const std::string& code) {
    return ErrorOf([&] { Run(code); });
}

void ShellLua::RunBootScript(const std::string& name) {
    Run(ReadSourceFile("content/builtin/boot/" + name + ".lua"), "boot/" + name);
}

std::string ReadSourceFile(const std::string& relativePath) {
    std::ifstream file(std::string(NATIVE_SHELL_SOURCE_DIR) + "/" + relativePath, std::ios::binary);
    // Thrown here so that a wrong path is not taken for an empty file.
    if (!file) throw std::runtime_error("missing source file " + relativePath);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace testing_support
