// The calls of the system into Lua and the workers (part of LuaMap).
#include <cmath>
#include <stdexcept>

#include "Framework/Lua/ContentContract.h"
#include "Framework/Lua/LuaMap.h"
#include "platform/lua/Errors.h"

namespace OrvexGames {

namespace {

// Counts the outermost error as well: SafeResumeCoroutine starts at one after printing it, so at
// most nine inner errors follow.
constexpr int kMaxLoggedErrors = 10;

std::string ErrorText(const lua::ScriptError& error) {
    return LuaMap::CallStackToHumanReadableString(error.Message(), error.Stack());
}

// A worker global the system calls directly: missing, it is a host error.
void PushWorkerGlobal(lua_State* L, const char* name) {
    lua_getglobal(L, name);
    if (!lua_isfunction(L, -1)) {
        lua_pop(L, 1);
        throw std::runtime_error(std::string("Missing global function ") + name);
    }
}

}  // namespace

// With `kept` at zero the message handler lies under the refused value and both are dropped.
// Otherwise only the value goes, and what lies below it stays for the caller.
void LuaMap::RefuseCallee(lua_State* L, int kept) {
    lua_pop(L, kept != 0 ? 1 : 2);
    throw std::invalid_argument("the value to call holds no Lua function");
}

// Logs a script error and throws it on, so the caller still sees the failure. An exception of
// another type leaves through the rethrow without a log line here.
void LuaMap::CallFailed(lua_State* L, int kept) {
    if (kept == 0) lua_remove(L, -2);  // the message handler, below the error value
    std::exception_ptr error = lua::ToException(L);
    try {
        std::rethrow_exception(error);
    } catch (const lua::ScriptError& scriptError) {
        OutputError(ErrorText(scriptError));
        throw;
    }
}

lua::Ref LuaMap::GlobalFunction(const std::string& name) {
    lua_getglobal(state_, name.c_str());
    // NaN counts as missing, like nil. The type is tested first because lua_tonumber would also
    // convert a numeric string. Any other value is returned even if it is no function, so the
    // check for a callable value is left to the call.
    const bool missing = lua_isnil(state_, -1) || (lua_type(state_, -1) == LUA_TNUMBER && std::isnan(lua_tonumber(state_, -1)));
    if (missing) {
        lua_pop(state_, 1);
        throw lua::ScriptError("Missing global function " + name);
    }
    return lua::Ref::Pop(state_);
}

// A script error ends here as a log entry and the caller carries on; other exception types still
// reach the caller.
void LuaMap::RunInWorker(const std::function<void()>& call) {
    try {
        call();
    } catch (const lua::ScriptError& error) {
        OutputError(ErrorText(error));
    }
}

void LuaMap::RunLuaCallbackInWorker(const lua::Ref& action) {
    // The lookup sits inside the lambda, so a missing global function is logged by RunInWorker
    // like an error of the action itself.
    RunInWorker([&] { Call(GlobalFunction(ContentContract::kRunInWorker), action); });
}

void LuaMap::RunLuaCallbackInWorker(const std::function<void()>& action) {
    if (!action) return;
    RunInWorker([&] { Call(GlobalFunction(ContentContract::kRunInWorker), action); });
}

lua::Ref LuaMap::ChainFunctions(const lua::Ref& action, std::function<void()> callback) {
    lua::Ref chained = Call(GlobalFunction(ContentContract::kChainFunctions), action, callback);
    // A result that is no function becomes an empty reference, so callers have one case to test
    // for "nothing to call".
    return chained.IsFunction() ? chained : lua::Ref();
}

lua::Ref LuaMap::GetCurrentWorkerHandle(bool throwException) {
    lua_State* L = Thread();
    PushWorkerGlobal(L, ContentContract::kCurrentRunningWorker);
    lua::ProtectedCall(L, 0, 1);
    lua::Ref handle = lua::Ref::Pop(L);
    // Without `throwException` a nil handle is returned as it is, and the caller has to test for
    // it.
    if (throwException && handle.IsNil()) throw lua::ScriptError("Function called outside a worker!");
    return handle;
}

void LuaMap::ResumeWorkerByHandle(const Values& args) {
    lua_State* L = Thread();
    PushWorkerGlobal(L, ContentContract::kResumeWorker);
    for (const lua::Ref& arg : args) arg.Push(L);
    lua::ProtectedCall(L, static_cast<int>(args.size()), 0);
}

// An empty optional means the coroutine failed and its errors are logged; an empty list means it
// ran and handed back nothing. Callers must keep the two apart.
std::optional<LuaMap::Values> LuaMap::SafeResumeCoroutine(lua_State* coroutine, const Values& args, lua_State* from) {
    luaL_checkstack(coroutine, static_cast<int>(args.size()), "too many arguments to resume");
    for (const lua::Ref& arg : args) arg.Push(coroutine);
    try {
        lua::Resume(coroutine, from != nullptr ? from : Thread(), static_cast<int>(args.size()));
    } catch (const lua::ScriptError& error) {
        OutputError(ErrorText(error));
        int logged = 1;
        for (const lua::ScriptError* inner = error.Inner(); inner != nullptr && logged < kMaxLoggedErrors;
             inner = inner->Inner(), ++logged) {
            // Inner errors are printed with the stack of the outermost one, and only their
            // messages differ.
            OutputError(CallStackToHumanReadableString(inner->Message(), error.Stack()));
        }
        return std::nullopt;
    }
    Values results;
    // All that is left on the coroutine's stack counts as a result: after a yield of two values,
    // `count` is 2 and slots 1 and 2 are copied into references. The stack is then emptied, or
    // these values would be mixed with the arguments of the next resume.
    const int count = lua_gettop(coroutine);
    results.reserve(count);
    for (int i = 1; i <= count; ++i) results.emplace_back(coroutine, i);
    lua_settop(coroutine, 0);
    return results;
}

void LuaMap::LogThreadStack(const lua::Ref& value, const std::string& message) {
    if (value.Type() != LUA_TTHREAD) throw lua::ScriptError("arg1 is not a coroutine");
    value.Push(state_);
    lua_State* coroutine = lua_tothread(state_, -1);
    // The pointer stays good after the pop because `value` still refers to the thread and keeps it
    // from being collected.
    lua_pop(state_, 1);
    OutputError(CallStackToHumanReadableString(message, lua::CaptureStack(coroutine, 0)));
}

}  // namespace OrvexGames
