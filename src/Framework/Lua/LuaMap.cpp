/*
 * Owns the process's single Lua state and turns Lua values into log text. Init creates the state
 * and then fills it with the log globals and callback converters; the accessors for globals,
 * tables and coroutines work on that state, so they need Init first. The log globals pass their
 * arguments to ToDebugString, which sends tables to TableDump, and TableDump calls ToDebugString
 * again for the plain values inside. Close lets go of the held references before it destroys the
 * state, after which Init can run again.
 */
#include "Framework/Lua/LuaMap.h"

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <unordered_map>
#include <unordered_set>

#include "Framework/Lua/BoundedJson.h"
#include "Framework/Lua/LuaReleaseList.h"
#include "platform/engine/frame/Log.h"
#include "platform/engine/resources/Texture.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/values/Vector3.h"
#include "platform/lua/Limits.h"
#include "platform/lua/StackTop.h"
#include "platform/lua/State.h"
#include "platform/lua/ValueText.h"

namespace OrvexGames {

lua_State* LuaMap::state_ = nullptr;
bool LuaMap::initialized_ = false;
LuaMap::ScriptState LuaMap::scripts_;
std::string LuaMap::scriptRoot;
std::string LuaMap::dataFolderPath;
std::function<void(const std::string&, const std::string&)> LuaMap::stickyLog;
std::function<std::optional<std::string>(lua_State*, int)> LuaMap::reactiveContentText;

namespace {

// A string that may be JSON: one line, bracketed or braced.
bool LooksLikeJson(std::string_view text) {
    // The size test comes first because front and back need a non-empty text. Only the two ends
    // are compared, so "[x]" passes here and is left for the parser to refuse.
    if (text.size() < 2 || text.find('\n') != std::string_view::npos) return false;
    return (text.front() == '[' && text.back() == ']') || (text.front() == '{' && text.back() == '}');
}

// The indented JSON of the text; none when it is no JSON or nests deeper
// than a table may, which the dump could not follow.
std::optional<std::string> IndentedJson(std::string_view text) {
    const auto json = ParseBoundedJson(text);
    if (!json) return std::nullopt;
    return json->dump(2);
}

// The indented dump of a table. Tables reached more than once through values
// are numbered and rendered in full only the first time; the top table counts
// as seen from the start, so a table that contains itself ends in a marker.
class TableDump {
public:
    explicit TableDump(lua_State* L) : L_(L) {}

    // Works in two passes: the first finds which tables are shared, the second writes the text.
    // The result is moved out and the sets are kept, so each TableDump serves for one table.
    std::string Render(int table) {
        table = lua_absindex(L_, table);
        const lua::StackTop restore(L_);
        FindShared(table);
        // The top table is marked as rendered before the walk, so with t.self = t the entry reads
        // "self = [table#0]" and the recursion stops there.
        rendered_.insert(lua_topointer(L_, table));
        RenderTable(table, 0, false);
        return std::move(out_);
    }

private:
    // Numbers every table reached a second time. In {a = x, b = x}, x is new at the first field
    // and gets number 0 at the second. Numbers follow the order of this search, so they need not
    // ascend in the printed text. Tables used as keys are not followed.
    void FindShared(int top) {
        // Five slots at the deepest point: the work list, the current table, a key, its value and
        // the copy of the value to be queued.
        lua::ReserveStack(L_, 5);
        std::unordered_set<const void*> seen{lua_topointer(L_, top)};
        lua_newtable(L_);  // the work list, last in, first out
        const int work = lua_gettop(L_);
        int pending = 0;
        lua_pushvalue(L_, top);
        lua_rawseti(L_, work, ++pending);
        while (pending > 0) {
            lua_rawgeti(L_, work, pending);
            // Clears the slot just taken and shortens the list; the table itself stays on the
            // stack while its fields are walked.
            lua_pushnil(L_);
            lua_rawseti(L_, work, pending--);
            const int table = lua_gettop(L_);
            lua_pushnil(L_);
            while (lua_next(L_, table) != 0) {
                if (lua_istable(L_, -1)) {
                    const void* id = lua_topointer(L_, -1);
                    // A table is queued only when first seen, so the loop ends even when tables
                    // refer to each other in a circle.
                    if (seen.insert(id).second) {
                        lua_pushvalue(L_, -1);
                        lua_rawseti(L_, work, ++pending);
                    } else if (!shared_.contains(id)) {
                        shared_.emplace(id, static_cast<int>(shared_.size()));
                    }
                }
                // Drops the value but leaves the key, which lua_next needs to find the following
                // entry.
                lua_pop(L_, 1);
            }
            lua_pop(L_, 1);
        }
        lua_pop(L_, 1);
    }

    // `depth` counts the tables around this one.
    void RenderTable(int table, int depth, bool rightHand) {
        // The search above uses a work list, but this method recurses, so nesting has to be
        // bounded here. Render's stack guard clears what the unwound levels left behind.
        if (depth >= lua::kMaxTableDepth) throw lua::TooDeepError();
        lua::ReserveStack(L_, 4);  // key, value and their texts
        const std::string indent(depth, '\t');
        const std::string inner(depth + 1, '\t');
        // A table written after "key = " continues on that line, so only one that starts its own
        // line gets the indent.
        if (!rightHand) out_ += indent;
        out_ += "{\n";
        lua_pushnil(L_);
        while (lua_next(L_, table) != 0) {
            out_ += inner;
            out_ += lua::PrintText(L_, -2);
            out_ += " = ";
            const int value = lua_gettop(L_);
            if (lua_istable(L_, value)) {
                const void* id = lua_topointer(L_, value);
                if (auto found = shared_.find(id); found != shared_.end()) {
                    out_ += "[table#" + std::to_string(found->second) + "]";
                    // The marker is written each time, the body only once: x from the example
                    // above shows as "[table#0]{...}" under the first key printed and as
                    // "[table#0]" under the other.
                    if (rendered_.insert(id).second) RenderTable(value, depth + 1, true);
                } else {
                    RenderTable(value, depth + 1, true);
                }
            } else {
                // Goes back through the general text, so reactive states and JSON-looking strings
                // inside a table are expanded too.
                out_ += LuaMap::ToDebugString(L_, value);
            }
            out_ += "\n";
            lua_pop(L_, 1);
        }
        out_ += indent;
        out_ += "}";
    }

    lua_State* L_;
    // Table identity to its number, for tables reached more than once; filled completely before
    // rendering starts.
    std::unordered_map<const void*, int> shared_;
    std::unordered_set<const void*> rendered_;
    std::string out_;
};

// "l": the log text of each argument, separated by single spaces, as one line.
lua::RawResult DebugLog(lua::CallContext& context) {
    std::string line;
    for (int i = 1; i <= context.Count(); ++i) {
        if (i > 1) line += ' ';
        line += LuaMap::ToDebugString(context.Thread(), i);
    }
    engine::Log::Info(line);
    return lua::RawResult::None();
}

// "warn": logs its first argument as an error and lets the script go on.
lua::RawResult WarningMsg(lua::CallContext& context) {
    LuaMap::OutputError(lua::GeneralText(context.Thread(), 1));
    return lua::RawResult::None();
}

// "err": raises its first argument as a script error, so the calling script stops unless it
// catches it.
lua::RawResult ErrorMsg(lua::CallContext& context) {
    throw lua::ScriptError(lua::GeneralText(context.Thread(), 1));
}

// "s": stores the log text of the second argument under the key in the first; without a hook the
// arguments are not even read.
lua::RawResult StickyLog(lua::CallContext& context) {
    if (LuaMap::stickyLog) {
        LuaMap::stickyLog(context.Get<std::string>(1), LuaMap::ToDebugString(context.Thread(), 2));
    }
    return lua::RawResult::None();
}

}  // namespace

void LuaMap::Init() {
    if (state_ != nullptr) return;
    state_ = lua::NewSandboxedState();
    MakeFuncEnvMeta();
    RegisterLogGlobals();
    RegisterConverters();
    // Set last, so IsInitialized stays false until the globals and converters are in place.
    initialized_ = true;
}

void LuaMap::Close() {
    if (state_ == nullptr) return;
    // The order matters: holders elsewhere let go first, then the loader's own references, because
    // a reference can only be released while its state still exists.
    LuaReleaseList::Run();
    scripts_ = {};
    lua_close(state_);
    state_ = nullptr;
    initialized_ = false;
}

void LuaMap::RegisterLogGlobals() {
    Register("l", DebugLog);
    Register("warn", WarningMsg);
    Register("err", ErrorMsg);
    Register("s", StickyLog);
}

// Each call sets the converter for one callback signature, which lets a Lua function be passed
// where host code takes a std::function of that signature. A single type is the result for
// RegisterSimpleFunc and the argument for RegisterSimpleAction.
void LuaMap::RegisterConverters() {
    RegisterSimpleFunc<engine::Vector3>();
    RegisterSimpleFunc<engine::GameObject*>();
    RegisterSimpleFunc<engine::Component*>();
    RegisterSimpleFunc<bool>();
    RegisterSimpleFunc<int>();
    RegisterSimpleFunc<float>();
    RegisterSimpleFunc<std::string>();
    RegisterSimpleFunc<lua::Ref>();
    RegisterSimpleFunc<std::vector<std::string>>();
    RegisterSimpleFunc<std::string, std::string>();
    // With two types the argument comes first and the result second, so this one is
    // bool(std::string).
    RegisterSimpleFunc<std::string, bool>();
    RegisterSimpleAction();
    RegisterSimpleAction<std::string>();
    RegisterSimpleAction<float>();
    RegisterSimpleAction<int>();
    RegisterSimpleAction<bool>();
    RegisterSimpleAction<lua::Ref>();
    RegisterSimpleAction<std::vector<lua::Ref>>();
    RegisterSimpleAction<std::map<std::string, lua::Ref>>();
    RegisterAction<std::string, std::string>();
    RegisterSimpleAction<std::shared_ptr<engine::Texture>>();
}

void LuaMap::Register(const std::string& key, lua::RawCallback callback) {
    lua::PushRawCallback(state_, std::move(callback));
    lua_setglobal(state_, key.c_str());
}

lua::Ref LuaMap::Get(const std::string& key) {
    lua_getglobal(state_, key.c_str());
    return lua::Ref::Pop(state_);
}

// Only strings and numbers give a text, so a global holding 5 reads as "5"; nil, booleans, tables
// and the rest give none.
std::optional<std::string> LuaMap::GetAsText(const std::string& key) {
    lua_getglobal(state_, key.c_str());
    std::optional<std::string> text;
    if (lua_type(state_, -1) == LUA_TSTRING || lua_type(state_, -1) == LUA_TNUMBER)
        text = lua_tostring(state_, -1);
    lua_pop(state_, 1);
    return text;
}

LuaMap::Table LuaMap::CreateTable() {
    lua_newtable(state_);
    return lua::Ref::Pop(state_);
}

// Puts the function on the new thread's own stack, where the first resume finds and starts it. The
// thread stays on the main stack until the reference takes it, which keeps it from being collected
// meanwhile.
lua::Ref LuaMap::CreateCoroutine(const lua::Ref& function) {
    lua_State* coroutine = lua_newthread(state_);
    function.Push(coroutine);
    return lua::Ref::Pop(state_);
}

std::string LuaMap::ToDebugString(const lua::Ref& value) {
    const lua::StackTop restore(state_);
    lua::ReserveStack(state_, 1);
    value.Push(state_);
    return ToDebugString(state_, -1);
}

std::string LuaMap::ToDebugString(lua_State* L, int index) {
    index = lua_absindex(L, index);
    // Tables are taken first, so the reactive hook is asked only about other values.
    if (lua_istable(L, index)) return TableDump(L).Render(index);
    if (reactiveContentText) {
        if (auto content = reactiveContentText(L, index)) return *content;
    }
    if (lua_type(L, index) == LUA_TSTRING) {
        size_t length = 0;
        const char* text = lua_tolstring(L, index, &length);
        const std::string_view view(text, length);
        if (LooksLikeJson(view)) {
            // A string that only looks like JSON keeps its debug text: logging never fails a script.
            if (auto json = IndentedJson(view)) return *json;
        }
    }
    return lua::DebugText(L, index);
}

// Skips the type checks of ToDebugString, so the argument must hold a table.
std::string LuaMap::TableDebugPrint(const Table& table) {
    const lua::StackTop restore(state_);
    lua::ReserveStack(state_, 1);
    table.Push(state_);
    return TableDump(state_).Render(-1);
}

std::string LuaMap::CallStackToHumanReadableString(const std::string& message,
                                                   const std::optional<lua::CallStack>& callstack) {
    if (!callstack) return message;
    std::string text = message + "\n";
    for (const lua::StackFrame& frame : *callstack) {
        text += frame.function.empty() ? "unknown" : frame.function;
        if (frame.hasLocation) {
            std::string chunk = frame.chunk.value_or("unknown");
            if (!dataFolderPath.empty()) {
                // The search resumes 6 characters on, the length of "Assets", so the inserted word
                // is not searched again and the loop must end.
                for (auto at = chunk.find(dataFolderPath); at != std::string::npos;
                     at = chunk.find(dataFolderPath, at + 6)) {
                    chunk.replace(at, dataFolderPath.size(), "Assets");
                }
            }
            text += " (at " + chunk + ":" + std::to_string(frame.line) + ")\n";
        } else {
            text += " (at unknown)\n";
        }
    }
    return text;
}

void LuaMap::OutputError(const std::string& message) {
    engine::Log::Error(message);
    engine::Log::Info(message);
}

}  // namespace OrvexGames
