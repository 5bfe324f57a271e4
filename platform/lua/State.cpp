#include "platform/lua/State.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "platform/lua/ScriptError.h"

namespace lua {

namespace {

// What one state may hold and holds. It lives as long as the state's own
// block, which Lua allocates first and frees last.
struct MemoryBudget {
    std::size_t used = 0;
    std::size_t limit = kDefaultMemoryLimit;
    void* stateBlock = nullptr;
    bool stateOpen = false;  // until then a failed lua_newstate leaves the budget to its caller
};

void* Allocate(void* ud, void* block, size_t oldSize, size_t newSize) {
    auto* budget = static_cast<MemoryBudget*>(ud);
    const size_t held = block != nullptr ? oldSize : 0;  // for a new block oldSize tells its kind
    if (newSize == 0) {
        std::free(block);
        budget->used -= held;
        if (block == budget->stateBlock && budget->stateOpen) delete budget;
        return nullptr;
    }
    if (newSize > held && budget->used - held + newSize > budget->limit) return nullptr;
    void* moved = std::realloc(block, newSize);
    if (moved == nullptr) return nullptr;
    budget->used = budget->used - held + newSize;
    if (budget->stateBlock == nullptr) budget->stateBlock = moved;
    return moved;
}

// As the auxiliary library's own state has it.
int Panic(lua_State* L) {
    const char* message = lua_tostring(L, -1);
    std::fprintf(stderr, "PANIC: unprotected error in call to Lua API (%s)\n",
                 message != nullptr ? message : "error object is not a string");
    return 0;
}

std::atomic<bool> interruptRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free, "a signal handler sets the request");

constexpr int kInstructionsPerCheck = 10000;

// Runs every kInstructionsPerCheck instructions of every thread. Once a
// request is there it runs at every instruction until cleared, so a script
// that catches the error is stopped again at once.
void CheckInterrupt(lua_State* L, lua_Debug*) {
    if (interruptRequested.load(std::memory_order_relaxed)) {
        if (lua_gethookcount(L) != 1) lua_sethook(L, CheckInterrupt, LUA_MASKCOUNT, 1);
        lua_pushliteral(L, "interrupted");
        lua_error(L);
    } else if (lua_gethookcount(L) != kInstructionsPerCheck) {
        lua_sethook(L, CheckInterrupt, LUA_MASKCOUNT, kInstructionsPerCheck);
    }
}

// `load` (and `loadstring`) as the base library has it, but refusing binary chunks.
int LoadTextOnly(lua_State* L) {
    const int count = lua_gettop(L) < 3 ? 3 : lua_gettop(L);  // an absent env must stay absent
    lua_settop(L, count);
    lua_pushliteral(L, "t");
    lua_replace(L, 3);
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, count, LUA_MULTRET);
    return lua_gettop(L);
}

void OpenRestrictedOs(lua_State* L) {
    luaL_requiref(L, "os", luaopen_os, 0);
    lua_createtable(L, 0, 4);
    for (const char* name : {"time", "clock", "date", "difftime"}) {
        lua_getfield(L, -2, name);
        lua_setfield(L, -2, name);
    }
    lua_setglobal(L, "os");
    lua_pop(L, 1);
}

// The compiler's column is not reported: take the column of the token the
// message names ("near '<token>'"): its first occurrence on the reported
// line, else 1.
int ColumnOf(std::string_view text, int line, const std::string& message) {
    const auto near = message.rfind("near '");
    if (near == std::string::npos) return 1;
    const auto start = near + 6;
    const auto end = message.rfind('\'');
    if (end == std::string::npos || end <= start) return 1;
    const std::string token = message.substr(start, end - start);
    size_t lineStart = 0;
    for (int current = 1; current < line; ++current) {
        lineStart = text.find('\n', lineStart);
        if (lineStart == std::string_view::npos) return 1;
        ++lineStart;
    }
    const std::string_view lineText = text.substr(lineStart, text.find('\n', lineStart) - lineStart);
    const auto column = lineText.find(token);
    return column == std::string_view::npos ? 1 : static_cast<int>(column) + 1;
}

SyntaxError ToSyntaxError(std::string_view text, const std::string& chunkName, const std::string& raw) {
    // The compiler writes "<chunk>:<line>: <message>".
    const std::string prefix = chunkName + ":";
    if (raw.compare(0, prefix.size(), prefix) == 0) {
        const auto colon = raw.find(": ", prefix.size());
        if (colon != std::string::npos) {
            const std::string digits = raw.substr(prefix.size(), colon - prefix.size());
            if (!digits.empty() && digits.find_first_not_of("0123456789") == std::string::npos) {
                const int line = std::stoi(digits);
                const std::string message = raw.substr(colon + 2);
                return SyntaxError(chunkName, line, ColumnOf(text, line, message), message);
            }
        }
    }
    return SyntaxError(chunkName, std::nullopt, std::nullopt, raw);
}

}  // namespace

lua_State* NewSandboxedState() {
    auto* budget = new MemoryBudget;
    lua_State* L = lua_newstate(Allocate, budget);
    if (L == nullptr) {
        delete budget;
        throw std::bad_alloc();
    }
    budget->stateOpen = true;
    lua_atpanic(L, Panic);
    // Threads take the hook of the thread that makes them, so every one checks.
    lua_sethook(L, CheckInterrupt, LUA_MASKCOUNT, kInstructionsPerCheck);
    luaL_requiref(L, "_G", luaopen_base, 1);
    luaL_requiref(L, LUA_COLIBNAME, luaopen_coroutine, 1);
    luaL_requiref(L, LUA_TABLIBNAME, luaopen_table, 1);
    luaL_requiref(L, LUA_STRLIBNAME, luaopen_string, 1);
    luaL_requiref(L, LUA_MATHLIBNAME, luaopen_math, 1);
    luaL_requiref(L, LUA_BITLIBNAME, luaopen_bit32, 1);
    lua_pop(L, 6);
    OpenRestrictedOs(L);

    lua_pushnil(L);
    lua_setglobal(L, "dofile");
    lua_pushnil(L);
    lua_setglobal(L, "loadfile");
    for (const char* loader : {"load", "loadstring"}) {
        lua_getglobal(L, loader);
        if (lua_isnil(L, -1)) {
            lua_pop(L, 1);
            continue;
        }
        lua_pushcclosure(L, LoadTextOnly, 1);
        lua_setglobal(L, loader);
    }
    return L;
}

void SetMemoryLimit(lua_State* L, std::size_t bytes) {
    void* budget = nullptr;
    if (lua_getallocf(L, &budget) != Allocate) throw std::logic_error("the state has no memory budget");
    static_cast<MemoryBudget*>(budget)->limit = bytes;
}

void RequestInterrupt() { interruptRequested.store(true, std::memory_order_relaxed); }

void ClearInterrupt() { interruptRequested.store(false, std::memory_order_relaxed); }

void Compile(lua_State* L, std::string_view text, const std::string& chunkName, int envIndex) {
    if (envIndex != 0) envIndex = lua_absindex(L, envIndex);
    const std::string source = "=" + chunkName;
    const int status = luaL_loadbufferx(L, text.data(), text.size(), source.c_str(), "t");
    if (status != LUA_OK) {
        size_t length = 0;
        const char* message = lua_tolstring(L, -1, &length);
        std::string raw = message != nullptr ? std::string(message, length) : std::string("compile error");
        lua_pop(L, 1);
        if (status == LUA_ERRMEM) throw std::bad_alloc();
        throw ToSyntaxError(text, chunkName, raw);
    }
    if (envIndex != 0) {
        lua_pushvalue(L, envIndex);
        lua_setupvalue(L, -2, 1);
    }
}

}  // namespace lua
