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

// The same for a caller that pushed the message handler itself, at `handler`,
// below the function: cheaper on a hot path. The handler stays on the stack.
void PushMessageHandler(lua_State* L);
void ProtectedCall(lua_State* L, int nargs, int nresults, int handler);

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
