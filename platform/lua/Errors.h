#pragma once

#include <lua.hpp>

#include <exception>

#include "platform/lua/ScriptError.h"

namespace lua {

// How host errors and script errors cross Lua. A plain script error travels as
// its message string, without Lua's position prefix; one that carries a call
// stack or an inner error, and every other host exception, travels boxed and
// comes out of a protected call exactly as it went in.

// Pushes `error` as a Lua error value.
void PushError(lua_State* L, const std::exception_ptr& error);

// Calls the function below its `nargs` arguments in protected mode. A script
// error is thrown as ScriptError with the Lua call stack of the point of error;
// a host error thrown inside is rethrown unchanged.
void ProtectedCall(lua_State* L, int nargs, int nresults);

// The message handler that captures the Lua call stack at the point of error.
int MessageHandler(lua_State* L);
inline void PushMessageHandler(lua_State* L) { lua_pushcfunction(L, MessageHandler); }

// After a failed lua_pcall: takes the error value off the stack and throws
// the exception it stands for.
[[noreturn]] void ThrowCallError(lua_State* L);

// The same for a caller that pushed the message handler itself, at `handler`,
// below the function: cheaper on a hot path. The handler stays on the stack.
inline void ProtectedCall(lua_State* L, int nargs, int nresults, int handler) {
    if (lua_pcall(L, nargs, nresults, handler) != LUA_OK) [[unlikely]] ThrowCallError(L);
}

namespace detail {
// Where the message handler kept for calls from the running frame is.
struct KeptHandlerSlot {
    lua_State* L = nullptr;
    int index = 0;
};
inline KeptHandlerSlot keptHandler;
}  // namespace detail

// A message handler kept on the stack of one frame for a run of calls from
// it (a validation pass, a batch of callbacks), so that each call need not
// push its own. Calls on another thread, or from a host function entered
// meanwhile (a frame of its own), do not see it.
class KeptMessageHandler {
public:
    // Pushes the handler onto `L`; with no state (null) it keeps nothing.
    explicit KeptMessageHandler(lua_State* L);
    // Takes the handler off the stack again.
    ~KeptMessageHandler();
    KeptMessageHandler(const KeptMessageHandler&) = delete;
    KeptMessageHandler& operator=(const KeptMessageHandler&) = delete;

    // Where the handler kept for calls on `L` from the running frame is; 0 when none is.
    static int IndexOn(lua_State* L) { return detail::keptHandler.L == L ? detail::keptHandler.index : 0; }

private:
    detail::KeptHandlerSlot kept_;
    detail::KeptHandlerSlot previous_;
};

// Resumes coroutine `co` with `nargs` values on its stack. Returns LUA_OK when
// it finished or LUA_YIELD, its results then alone on its stack (take them off
// before the next resume); an error, a finished coroutine's included, is
// thrown as by ProtectedCall, with the coroutine's call stack.
int Resume(lua_State* co, lua_State* from, int nargs);

// The call stack of `L` from `level` outwards.
CallStack CaptureStack(lua_State* L, int level);

// Turns the error value on top of the stack (popped) into the exception it stands for.
std::exception_ptr ToException(lua_State* L);

}  // namespace lua
