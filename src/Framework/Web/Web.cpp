/*
 * Checks the arguments of a script's web call on the Lua stack, turns them into an
 * http::HttpRequest and hands that to a WebRequest together with the handle of the calling worker.
 * Each entry point then yields, and the worker is resumed later by the WebRequest, not from here.
 * Bad arguments or an unreadable file throw before WebRequest::Start, so they reach the script as
 * errors of the call and leave no pending request behind.
 */
#include "Framework/Web/Web.h"

#include <fstream>
#include <sstream>

#include "Framework/EngineLua/device/ScriptFileAccess.h"
#include "Framework/Lua/WorkerHandle.h"
#include "Framework/Web/SecretRedaction.h"
#include "Framework/Web/WebRequest.h"
#include "Framework/Web/WireJsonWriter.h"
#include "platform/engine/frame/Log.h"
#include "platform/lua/ValueText.h"

namespace OrvexGames {

namespace {

// Used only in argument errors. Post and PostMultipart share "PostSync", so a missing url in
// either gives "bad argument #1 to 'PostSync' (string expected, got no value)".
constexpr const char* kPostName = "PostSync";
constexpr const char* kDownloadName = "Download";

// Copies by length, so zero bytes inside a Lua string survive. lua_tolstring changes a number on
// the stack into a string in place, which matters for table keys (see FormSections).
std::string String(lua_State* L, int index) {
    std::size_t length = 0;
    const char* text = lua_tolstring(L, index, &length);
    return {text, length};
}

// The interpreter's bad-argument error, under the name the requests check their arguments by.
std::string StringArgument(lua_State* L, int index, const char* function) {
    // lua_isstring accepts numbers too, so a url given as 42 passes and becomes "42".
    if (!lua_isstring(L, index)) {
        throw lua::ScriptError("bad argument #" + std::to_string(index) + " to '" + function +
                               "' (string expected, got " + luaL_typename(L, index) + ")");
    }
    return String(L, index);
}

// Without a tag, the request's log key shows its pending-request number instead.
std::optional<std::string> TagArgument(lua_State* L, int index, const char* function) {
    if (lua_isnoneornil(L, index)) return std::nullopt;
    return StringArgument(L, index, function);
}

// Tests the exact type, unlike StringArgument: the number 5 gives an empty body, not "5".
std::string Body(lua_State* L, int index) {
    if (lua_istable(L, index)) return WireJsonWriter::Write(L, index);
    if (lua_type(L, index) == LUA_TSTRING) return String(L, index);
    return {};
}

// The field of a file-part table, when it is a string.
std::optional<std::string> StringField(lua_State* L, int table, const char* name) {
    // A raw read, so no metamethod runs. The table index must be absolute, since the name is
    // already pushed when lua_rawget uses it.
    lua_pushstring(L, name);
    lua_rawget(L, table);
    std::optional<std::string> value;
    if (lua_type(L, -1) == LUA_TSTRING) value = String(L, -1);
    lua_pop(L, 1);
    return value;
}

std::string ReadWholeFile(const std::string& path) {
    std::ifstream file(ScriptFileAccess::ToRead(path), std::ios::binary);
    std::ostringstream content;
    if (file) content << file.rdbuf();
    if (!file || content.fail()) throw lua::ScriptError("Cannot read the file " + path);
    return std::move(content).str();
}

// Each pair of the table becomes one section, in the order lua_next yields them, which Lua leaves
// unspecified. Files are read into memory whole here, while the script's call is still running.
std::vector<http::FormSection> FormSections(lua_State* L, int table) {
    lua::ReserveStack(L, 4);
    std::vector<http::FormSection> sections;
    lua_pushnil(L);
    while (lua_next(L, table) != 0) {
        const int key = lua_gettop(L) - 1;
        const int value = key + 1;
        // Only real strings pass: converting a number key in place, as lua_tolstring does, would
        // confuse the next lua_next.
        if (lua_type(L, key) != LUA_TSTRING) {
            throw lua::ScriptError("found key " + lua::DebugText(L, key) + "; only string is supported for keys");
        }
        const std::string name = String(L, key);
        switch (lua_type(L, value)) {
            case LUA_TNUMBER:
                sections.push_back({.name = name, .content = lua::NumberText(lua_tonumber(L, value))});
                break;
            case LUA_TSTRING:
                sections.push_back({.name = name, .content = String(L, value)});
                break;
            case LUA_TTABLE: {
                const auto path = StringField(L, value, "file_path");
                if (!path) throw lua::ScriptError("table at key " + lua::DebugText(L, key) + " should have 'file' field");
                const auto fileName = StringField(L, value, "name");
                if (!fileName) {
                    throw lua::ScriptError("table at key " + lua::DebugText(L, key) + " should have 'name' field");
                }
                sections.push_back({.name = name,
                                    .content = ReadWholeFile(*path),
                                    .fileName = *fileName,
                                    .contentType = "application/pdf"});
                break;
            }
            default:
                throw lua::ScriptError("value at key " + lua::DebugText(L, key) + " should be string or table");
        }
        // Drops the value and keeps the key, from which lua_next goes on.
        lua_pop(L, 1);
    }
    return sections;
}

lua::RawResult StartPostMultipart(lua_State* L) {
    std::string url = StringArgument(L, 1, kPostName);
    if (!lua_istable(L, 2)) throw lua::ScriptError("arg1 should be a table");
    // The tag is checked before FormSections, so a bad one fails before any file is read.
    const auto tag = TagArgument(L, 3, kPostName);
    std::vector<http::FormSection> form = FormSections(L, 2);
    WorkerHandle worker = WorkerHandle::Current();
    auto request = std::make_shared<WebRequest>(
        WebRequest::Kind::PostMultipart, http::HttpRequest{.url = std::move(url), .method = "POST", .form = std::move(form)},
        std::move(worker), SecretRedaction::LogText(L, 2));
    WebRequest::Start(request, tag);
    return lua::RawResult::Yield();
}

}  // namespace

lua::RawResult Web::Post(lua::CallContext& context) {
    lua_State* L = context.Thread();
    std::string url = StringArgument(L, 1, kPostName);
    const auto tag = TagArgument(L, 3, kPostName);
    std::string body = Body(L, 2);
    WorkerHandle worker = WorkerHandle::Current();
    // Made before the handle is taken: a value whose log text fails takes none.
    std::string dataText = SecretRedaction::LogText(L, 2);
    // The JSON content type goes out with a string or an empty body as well.
    auto request = std::make_shared<WebRequest>(WebRequest::Kind::Post,
                                                http::HttpRequest{.url = std::move(url),
                                                                  .method = "POST",
                                                                  .headers = {{"content-type", "application/json;charset=utf-8"}},
                                                                  .body = std::move(body)},
                                                std::move(worker), std::move(dataText));
    WebRequest::Start(request, tag);
    return lua::RawResult::Yield();
}

lua::RawResult Web::Download(lua::CallContext& context) {
    lua_State* L = context.Thread();
    std::string url = StringArgument(L, 1, kDownloadName);
    std::string targetPath = StringArgument(L, 2, kDownloadName);
    const auto tag = TagArgument(L, 3, kDownloadName);
    // Only the device's data folders take downloads.
    std::filesystem::path target = ScriptFileAccess::ToWrite(targetPath);
    WorkerHandle worker = WorkerHandle::Current();
    auto request = std::make_shared<WebRequest>(
        WebRequest::Kind::Download, http::HttpRequest{.url = std::move(url), .downloadPath = std::move(target)},
        std::move(worker), std::move(targetPath));
    WebRequest::Start(request, tag);
    return lua::RawResult::Yield();
}

// Wraps only what fails before the yield; a failure of the request itself is handled in
// WebRequest::OnCompleted. The message is logged and also thrown, so it shows even when the script
// catches the error.
lua::RawResult Web::PostMultipart(lua::CallContext& context) {
    try {
        return StartPostMultipart(context.Thread());
    } catch (const std::exception& error) {
        const std::string message = std::string("POST MultiPart failed: ") + error.what();
        engine::Log::Info(message);
        throw lua::ScriptError(message);
    }
}

}  // namespace OrvexGames
