#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Framework/Lua/ContentContract.h"
#include "Framework/Lua/EngineObjects.h"
#include "platform/lua/Class.h"
#include "platform/lua/Function.h"
#include "platform/lua/Ref.h"
#include "platform/lua/ScriptError.h"

namespace OrvexGames {

// The Lua name of a host type: its full name, namespace and name joined by
// dots. The system's own types declare kLuaName; engine types specialise this.
template <class T>
struct LuaTypeName {
    static constexpr const char* value = T::kLuaName;
};

// Makes the host callback of signature Sig that calls a Lua function.
template <class Sig>
struct ConverterOf;

// The static home of the one Lua state of the process: its globals and
// registered types, the calls of the system into Lua, the workers and the
// texts of values and errors for the log.
class LuaMap {
public:
    using Table = lua::Ref;
    using Values = std::vector<lua::Ref>;

    // --- the state ---------------------------------------------------------
    static lua_State* Lua() { return state_; }
    // Where calls into Lua run: the coroutine whose host function is running,
    // else the main thread.
    static lua_State* Thread() {
        lua_State* running = lua::RunningThread();
        return running != nullptr ? running : state_;
    }
    static bool IsInitialized() { return initialized_; }
    // Creates the state once; a second call does nothing.
    static void Init();
    // Closes the state, for a host that starts again (and for tests): first
    // every holder of Lua references lets go (LuaReleaseList), then the script
    // loader, then the state.
    static void Close();

    // Base address of the shell's own scripts.
    static std::string scriptRoot;
    // The application's data folder, shown as "Assets" in call stacks.
    static std::string dataFolderPath;
    // Where "s" stores entries; empty while the shell has no sticky log.
    static std::function<void(const std::string& key, const std::string& text)> stickyLog;
    // The content text of a reactive state for the log text; empty until that type exists.
    static std::function<std::optional<std::string>(lua_State*, int)> reactiveContentText;

    // --- globals -------------------------------------------------------------
    // Sets the global `key` to `value` as it converts: host callables become
    // Lua functions, Lua values are stored as they are.
    template <class T>
        requires(!std::is_convertible_v<T, lua::RawCallback>) &&
                requires(lua_State* L, const T& value) { lua::Stack<std::decay_t<T>>::Push(L, value); }
    static void Register(const std::string& key, const T& value) {
        lua::Push(state_, value);
        lua_setglobal(state_, key.c_str());
    }
    template <class F>
    static void RegisterFunction(const std::string& key, F function) {
        lua::PushFunction(state_, std::move(function));
        lua_setglobal(state_, key.c_str());
    }
    static void Register(const std::string& key, lua::RawCallback callback);
    static lua::Ref Get(const std::string& key);
    static std::optional<std::string> GetAsText(const std::string& key);
    static Table CreateTable();
    static lua::Ref CreateCoroutine(const lua::Ref& function);
    // Any host value (engine objects, views, responses) as a value of the state.
    template <class T>
    static lua::Ref ToLua(const T& value) {
        lua::Push(state_, value);
        return lua::Ref::Pop(state_);
    }

    // --- host types ------------------------------------------------------------
    // Registers T with the members its Lua face describes (DescribeLuaType,
    // found beside T) and sets the global `key`, or T's full name.
    template <class T>
    static void RegisterType(const std::string& key = {}) {
        lua::Class<T> type(state_, LuaTypeName<T>::value);
        DescribeLuaType(type);
        type.Global((key.empty() ? std::string(LuaTypeName<T>::value) : key).c_str());
    }
    // Extension methods of a static class: Ext::RegisterExtensions(L) adds them
    // to the types they extend.
    template <class Ext>
    static void RegisterExtensionType() {
        Ext::RegisterExtensions(state_);
    }

    // --- scripts ---------------------------------------------------------------
    // The script environment of each base address, made on first use.
    static std::map<std::string, lua::Ref>& Envs();
    // The metatable of every script environment: reads fall back to, and new
    // names go to, the global table.
    static const lua::Ref& FuncEnvMeta();

    using ChunkCallback = std::function<void(lua::Ref)>;
    using ChunksCallback = std::function<void(std::vector<lua::Ref>)>;
    // Loads "<base>/Lua/<path>.lua" ("boot/<path>.lua" for "boot"; no base means
    // the script root), falling back to the script root's script of that path,
    // compiles it into its environment and hands over the chunk, not run.
    static void LoadLuaAsync(const std::optional<std::string>& baseAddress, const std::optional<std::string>& path,
                             ChunkCallback onCompleted);
    // Loads several scripts of one base address and hands over their chunks at
    // once, in the order of `files`.
    static void BatchLoadLuaAsync(const std::string& baseAddress, const std::vector<std::string>& files,
                                  ChunksCallback onCompleted);
    // Loads "<root>/<file>.lua" for each file, then compiles and runs them in
    // order in the global environment, then calls `onCompleted`.
    static void DoBootFiles(const std::string& root, const std::vector<std::string>& files,
                            std::function<void()> onCompleted);
    // Compiles the text into the environment of the base address under the
    // chunk name "<base>/<path>".
    static lua::Ref ParseLuaFileContent(const std::string& fileContent, const std::string& baseAddress,
                                        const std::string& filePath);
    static void SetRoot(const std::string& rootPath) { scriptRoot = rootPath; }

    // --- texts -------------------------------------------------------------------
    // The log text of a value: tables dumped, reactive states by content,
    // one-line JSON-looking strings indented, anything else by its debug text.
    static std::string ToDebugString(const lua::Ref& value);
    static std::string ToDebugString(lua_State* L, int index);
    static std::string TableDebugPrint(const Table& table);
    // The message, then one line per call-stack frame.
    static std::string CallStackToHumanReadableString(const std::string& message,
                                                      const std::optional<lua::CallStack>& callstack);
    // Writes the text as an error line, then once more as a plain line.
    static void OutputError(const std::string& message);

    // --- converters ----------------------------------------------------------------
    template <class R>
    static void RegisterSimpleFunc() {
        InstallConverter<R()>();
    }
    template <class T1, class R>
    static void RegisterSimpleFunc() {
        InstallConverter<R(T1)>();
    }
    static void RegisterSimpleAction() { InstallConverter<void()>(); }
    template <class T1>
    static void RegisterSimpleAction() {
        InstallConverter<void(T1)>();
    }
    template <class T1, class T2>
    static void RegisterAction() {
        InstallConverter<void(T1, T2)>();
    }

    // --- calls into Lua ----------------------------------------------------------------
    // Calls the function held by `function`; a script error is logged with its
    // call stack and passed on. Returns the first result.
    template <class... A>
    static lua::Ref Call(const lua::Ref& function, const A&... args) {
        return CallFirstResult<Callee::kUntested>(function, args...);
    }
    // As Call, for a caller that needs no result: it is not taken out of Lua.
    template <class... A>
    static void CallForEffect(const lua::Ref& function, const A&... args) {
        CallNoResult<Callee::kUntested>(function, args...);
    }
    // Calls the global `functionName`; "Missing global function <name>" when it is nil.
    template <class... A>
    static lua::Ref Call(const std::string& functionName, const A&... args) {
        return Call(GlobalFunction(functionName), args...);
    }
    static lua::Ref Call(const char* functionName) { return Call(std::string(functionName)); }

    // Hands the action and the values to the scripts' "runInWorker". A script
    // error out of it is logged once more and goes no further.
    static void RunLuaCallbackInWorker(const lua::Ref& action);
    static void RunLuaCallbackInWorker(const std::function<void()>& action);
    template <class P1, class... P>
        requires(sizeof...(P) <= 1)
    static void RunLuaCallbackInWorker(const lua::Ref& action, const P1& p1, const P&... p) {
        if (!action.IsFunction()) throw lua::ScriptError("action (arg 1) should be function");
        RunInWorker([&] {
            Call(GlobalFunction(ContentContract::kRunInWorker), action, p1, p...);
        });
    }

    static lua::Ref ChainFunctions(const lua::Ref& action, std::function<void()> callback);

    // --- workers ------------------------------------------------------------------------
    static lua::Ref GetCurrentWorkerHandle(bool throwException);
    static void ResumeWorkerByHandle(const Values& args);
    // Resumes `coroutine` with `args` (resumed from `from`, the main thread by
    // default). The values it yields or returns; none after a script error,
    // which is then logged with its inner errors.
    static std::optional<Values> SafeResumeCoroutine(lua_State* coroutine, const Values& args,
                                                     lua_State* from = nullptr);
    static void LogThreadStack(const lua::Ref& value, const std::string& message);
    // Puts the scripts' "coroutine.resume" in place of the interpreter's own:
    // it returns the coroutine's values without a leading success flag, and
    // nothing after a script error, which is logged.
    static void ReplaceCoroutineResume();

private:
    template <class Sig>
    friend struct ConverterOf;
    template <class Sig>
    static void InstallConverter();

    // What a call knows of the value it calls: nothing yet, or that it holds
    // a function (a converted callback's, tested when it was converted).
    enum class Callee { kUntested, kFunction };
    template <Callee kCallee, class... A>
    static lua::Ref CallFirstResult(const lua::Ref& function, const A&... args) {
        lua_State* L = Thread();
        const int kept = lua::KeptMessageHandler::IndexOn(L);
        PushCallee<kCallee>(L, function, kept);
        lua::Push(L, args...);
        CallPushed(L, kept, sizeof...(A), 1);
        lua::Ref result = lua::Ref::Pop(L);
        if (kept == 0) lua_pop(L, 1);  // the call's own message handler
        return result;
    }
    template <Callee kCallee, class... A>
    static void CallNoResult(const lua::Ref& function, const A&... args) {
        lua_State* L = Thread();
        const int kept = lua::KeptMessageHandler::IndexOn(L);
        PushCallee<kCallee>(L, function, kept);
        lua::Push(L, args...);
        CallPushed(L, kept, sizeof...(A), 0);
        if (kept == 0) lua_pop(L, 1);
    }

    // Pushes the function, and below it a message handler of the call's own
    // unless the running frame keeps one (at `kept`).
    template <Callee kCallee>
    static void PushCallee(lua_State* L, const lua::Ref& function, int kept) {
        if (kept == 0) lua::PushMessageHandler(L);
        function.Push(L);
        if constexpr (kCallee == Callee::kUntested) {
            if (lua_type(L, -1) != LUA_TFUNCTION) [[unlikely]] RefuseCallee(L, kept);
        }
    }
    [[noreturn]] static void RefuseCallee(lua_State* L, int kept);
    // Calls the pushed function; leaves `nresults` results, and the call's
    // own message handler below them.
    static void CallPushed(lua_State* L, int kept, int nargs, int nresults) {
        const int handler = kept != 0 ? kept : -(nargs + 2);
        if (lua_pcall(L, nargs, nresults, handler) != LUA_OK) [[unlikely]] CallFailed(L, kept);
    }
    // Logs a script error with its call stack, takes the error value and the
    // call's own message handler off the stack and throws the error.
    [[noreturn]] static void CallFailed(lua_State* L, int kept);
    static lua::Ref GlobalFunction(const std::string& name);
    static void RunInWorker(const std::function<void()>& call);
    static void RegisterLogGlobals();
    static void RegisterConverters();
    static void MakeFuncEnvMeta();

    // Everything of the script loader that holds Lua values, let go on Close.
    struct ScriptState {
        std::map<std::string, lua::Ref> envs;
        lua::Ref funcEnvMeta;
        lua::Ref singleLoader;
        lua::Ref batchLoader;
    };
    static ScriptState scripts_;

    static lua_State* state_;
    static bool initialized_;
};

template <class R, class... A>
struct ConverterOf<R(A...)> {
    // `function` holds a Lua function: the converter runs only for one.
    static std::function<R(A...)> Make(lua::Ref function) {
        return [function = std::move(function)](A... args) -> R {
            if constexpr (std::is_void_v<R>) {
                LuaMap::CallNoResult<LuaMap::Callee::kFunction>(function, args...);
            } else {
                return lua::Convert<R>(LuaMap::Thread(),
                                       LuaMap::CallFirstResult<LuaMap::Callee::kFunction>(function, args...));
            }
        };
    }
};

template <class Sig>
void LuaMap::InstallConverter() {
    lua::CallbackConverter<Sig>::convert = &ConverterOf<Sig>::Make;
}

}  // namespace OrvexGames
