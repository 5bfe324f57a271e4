/*
 * Carries errors between C++ exceptions and Lua error values in both directions. PushError sends
 * an exception into Lua as a plain string or as a userdata box holding an exception_ptr; when a
 * protected call fails, MessageHandler swaps the error value for a box that knows the call stack,
 * and ToException turns it back into an exception. Resume runs without a message handler and reads
 * the failed coroutine's own stack instead.
 */
#include "platform/lua/Errors.h"

#include <new>
#include <string>

#include "platform/lua/Metatable.h"

namespace lua {

namespace {

constexpr const char* kErrorBoxType = "lua.ErrorBox";

std::string MessageOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown host error";
    }
}

std::exception_ptr& CheckBox(lua_State* L, int index) {
    return *static_cast<std::exception_ptr*>(luaL_checkudata(L, index, kErrorBoxType));
}

// Emptied rather than destroyed: a second call, or a box a finalizer brought
// back, finds an empty box.
int BoxGc(lua_State* L) {
    CheckBox(L, 1) = nullptr;
    return 0;
}

int BoxToString(lua_State* L) {
    const std::exception_ptr& error = CheckBox(L, 1);
    const std::string message = error ? MessageOf(error) : "collected error value";
    lua_pushlstring(L, message.data(), message.size());
    return 1;
}

void PushBox(lua_State* L, std::exception_ptr error) {
    new (lua_newuserdata(L, sizeof(std::exception_ptr))) std::exception_ptr(std::move(error));
    // Pushes the metatable whether or not it existed, and returns 0 if it did, so its fields are
    // filled in on first use.
    if (luaL_newmetatable(L, kErrorBoxType) != 0) {
        lua_pushcfunction(L, BoxGc);
        lua_setfield(L, -2, "__gc");
        lua_pushcfunction(L, BoxToString);
        lua_setfield(L, -2, "__tostring");
        HideMetatable(L, -1, kErrorBoxType);
    }
    lua_setmetatable(L, -2);
}

// The error a box at `index` holds; null for any other value and for an emptied box.
const std::exception_ptr* ToBox(lua_State* L, int index) {
    const auto* box = static_cast<const std::exception_ptr*>(luaL_testudata(L, index, kErrorBoxType));
    return box != nullptr && *box ? box : nullptr;
}

std::string ErrorMessage(lua_State* L, int index) {
    size_t length = 0;
    // Honours __tostring and gives text for a table or nil too; the pushed string is copied before
    // the pop.
    const char* text = luaL_tolstring(L, index, &length);
    std::string message(text, length);
    lua_pop(L, 1);
    return message;
}

// The error value at `index` as a script error that knows the stack of `L`
// from `level` on; host errors pass through as they are.
std::exception_ptr WithStack(lua_State* L, int index, int level) {
    if (const std::exception_ptr* boxed = ToBox(L, index)) {
        try {
            std::rethrow_exception(*boxed);
        } catch (const ScriptError& error) {
            // A stack already captured is nearer to the original error, so nested protected calls
            // must not replace it.
            if (error.Stack()) return *boxed;
            // Other exception_ptrs may share the boxed object, so the stack goes on a copy.
            ScriptError copy = error;
            copy.SetStack(CaptureStack(L, level));
            return std::make_exception_ptr(std::move(copy));
        } catch (...) {
            return *boxed;
        }
    }
    ScriptError error(ErrorMessage(L, index));
    error.SetStack(CaptureStack(L, level));
    return std::make_exception_ptr(std::move(error));
}

}  // namespace

// Runs at the point of error, before the stack unwinds.
int MessageHandler(lua_State* L) {
    try {
        // Level 0 is this handler itself, so the capture starts at 1, the function that raised the
        // error.
        PushBox(L, WithStack(L, 1, 1));
    } catch (...) {
        lua_settop(L, 1);  // out of memory: keep the original value
    }
    return 1;
}

void PushError(lua_State* L, const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const ScriptError& scriptError) {
        if (!scriptError.Stack() && scriptError.Inner() == nullptr) {
            const std::string message = scriptError.Message();
            lua_pushlstring(L, message.data(), message.size());
            return;
        }
    } catch (...) {
    }
    PushBox(L, error);
}

std::exception_ptr ToException(lua_State* L) {
    std::exception_ptr error;
    if (const std::exception_ptr* boxed = ToBox(L, -1)) {
        error = *boxed;
    } else {
        error = std::make_exception_ptr(ScriptError(ErrorMessage(L, -1)));
    }
    lua_pop(L, 1);
    return error;
}

void ProtectedCall(lua_State* L, int nargs, int nresults) {
    // With 2 arguments and a top of 5 the function is at 3; the handler is inserted there and the
    // function moves to 4. The call consumes what lies above the handler, so it is still at 3 to
    // be removed on both paths.
    const int handler = lua_gettop(L) - nargs;
    lua_pushcfunction(L, MessageHandler);
    lua_insert(L, handler);
    try {
        ProtectedCall(L, nargs, nresults, handler);
    } catch (...) {
        lua_remove(L, handler);
        throw;
    }
    lua_remove(L, handler);
}

void ThrowCallError(lua_State* L) { std::rethrow_exception(ToException(L)); }

KeptMessageHandler::KeptMessageHandler(lua_State* L) : previous_(detail::keptHandler) {
    if (L == nullptr) return;
    PushMessageHandler(L);
    kept_ = {L, lua_gettop(L)};
    detail::keptHandler = kept_;
}

KeptMessageHandler::~KeptMessageHandler() {
    // Removes by the index recorded at construction, so nothing below it may have been removed
    // meanwhile, and nested keepers must end in reverse order.
    if (kept_.L != nullptr) lua_remove(kept_.L, kept_.index);
    detail::keptHandler = previous_;
}

int Resume(lua_State* co, lua_State* from, int nargs) {
    // lua_resume itself does not refuse a finished coroutine: its stack is empty.
    lua_Debug ar;
    // A fresh coroutine also has status LUA_OK and no frame, but its function lies under the
    // arguments: with 2 arguments its top is 3, a finished one's is 2.
    if (lua_status(co) == LUA_OK && lua_getstack(co, 0, &ar) == 0 && lua_gettop(co) == nargs) {
        lua_pop(co, nargs);
        throw ScriptError("cannot resume dead coroutine");
    }
    const int status = lua_resume(co, from, nargs);
    if (status == LUA_OK || status == LUA_YIELD) return status;
    // A failed lua_resume leaves the coroutine's frames in place, so they can still be read here,
    // from level 0 as no handler runs on top.
    std::exception_ptr error = WithStack(co, -1, 0);
    lua_pop(co, 1);
    std::rethrow_exception(error);
}

CallStack CaptureStack(lua_State* L, int level) {
    CallStack stack;
    lua_Debug ar;
    for (int depth = level; lua_getstack(L, depth, &ar) != 0; ++depth) {
        lua_getinfo(L, "Sln", &ar);
        StackFrame frame;
        if (ar.name != nullptr) frame.function = ar.name;
        if (ar.currentline > 0) {
            frame.hasLocation = true;
            frame.line = ar.currentline;
            const char* source = ar.source;
            // A source of "@ui/main.lua" gives "ui/main.lua"; for a chunk loaded from a string,
            // short_src is a shortened form of the source text.
            frame.chunk = (source[0] == '=' || source[0] == '@') ? std::string(source + 1) : std::string(ar.short_src);
        }
        stack.push_back(std::move(frame));
    }
    return stack;
}

}  // namespace lua
