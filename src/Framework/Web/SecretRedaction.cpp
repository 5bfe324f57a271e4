/*
 * Replaces secret values in text, JSON and Lua values before they are logged. IsSecretName decides
 * by name, and the walkers over JSON and Lua tables replace the whole value under such a name.
 * Strings found on the way are searched for pairs by Text, which runs a pass for quoted JSON pairs
 * and then one for name=value pairs. LogText works on a redacted copy, so the caller's Lua tables
 * are not changed.
 */
#include "Framework/Web/SecretRedaction.h"

#include <lua.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

#include "Framework/Lua/LuaMap.h"
#include "Framework/Lua/BoundedJson.h"
#include "platform/lua/Limits.h"
#include "platform/lua/StackTop.h"

namespace OrvexGames {

namespace {

using Json = nlohmann::ordered_json;

// Must be in lower case, as names are lowered before they are compared.
constexpr std::array<std::string_view, 4> kSecretWords = {"token", "authorization_code", "password", "secret"};

// The cast is needed because the character functions are undefined for negative values, which a
// plain char may hold for bytes above 127.
bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
bool IsNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '-' || c == '.';
}

std::size_t SkipSpaces(std::string_view text, std::size_t at) {
    while (at < text.size() && IsSpace(text[at])) ++at;
    return at;
}

// The closing quote of the string that opens at `open`; npos when it never closes.
std::size_t ClosingQuote(std::string_view text, std::size_t open) {
    for (std::size_t at = open + 1; at < text.size(); ++at) {
        if (text[at] == '\\') {
            ++at;
        } else if (text[at] == '"') {
            return at;
        }
    }
    return std::string_view::npos;
}

// Where the JSON-like value that starts at `start` ends; the end of the text
// when it is cut short.
std::size_t ValueEnd(std::string_view text, std::size_t start) {
    if (start >= text.size()) return start;
    const char first = text[start];
    if (first == '"') {
        const std::size_t close = ClosingQuote(text, start);
        return close == std::string_view::npos ? text.size() : close + 1;
    }
    if (first == '{' || first == '[') {
        int depth = 0;
        for (std::size_t at = start; at < text.size(); ++at) {
            const char c = text[at];
            if (c == '"') {
                // Jumps over strings, so a bracket inside one does not count: {"a": "}"} ends at
                // its last brace. The loop then goes on after the closing quote.
                at = ClosingQuote(text, at);
                if (at == std::string_view::npos) return text.size();
            } else if (c == '{' || c == '[') {
                ++depth;
            } else if ((c == '}' || c == ']') && --depth == 0) {
                // Brackets are only counted, not matched by kind, which is enough to find the end
                // of well-formed JSON.
                return at + 1;
            }
        }
        return text.size();
    }
    // An unquoted value such as 12, true or null runs up to a comma, a closing bracket or a space.
    std::size_t at = start;
    while (at < text.size() && text[at] != ',' && text[at] != '}' && text[at] != ']' && !IsSpace(text[at])) ++at;
    return at;
}

// "name": value pairs, as in JSON, also in text that does not parse.
std::string RedactQuotedPairs(std::string_view text) {
    std::string out;
    // Text before `copied` is already in `out` or was replaced; `at` is where the search goes on.
    // Unchanged stretches are copied only when a secret is found, or at the end.
    std::size_t copied = 0;
    std::size_t at = 0;
    while ((at = text.find('"', at)) != std::string_view::npos) {
        const std::size_t close = ClosingQuote(text, at);
        if (close == std::string_view::npos) break;
        const std::string_view name = text.substr(at + 1, close - at - 1);
        const std::size_t colon = SkipSpaces(text, close + 1);
        if (colon >= text.size() || text[colon] != ':') {
            // No colon follows, so this string is a value or plain text, and the search goes on
            // after its closing quote.
            at = close + 1;
            continue;
        }
        const std::size_t valueStart = SkipSpaces(text, colon + 1);
        const std::size_t valueEnd = ValueEnd(text, valueStart);
        // An empty range means that the text stops after the colon, which leaves nothing to
        // replace.
        if (SecretRedaction::IsSecretName(name) && valueEnd > valueStart) {
            out.append(text.substr(copied, valueStart - copied));
            // The replacement is quoted whatever the value was: both "pin" and {"a": 1} under a
            // secret name become one string, so valid JSON stays valid.
            out += '"';
            out += SecretRedaction::kRedacted;
            out += '"';
            copied = valueEnd;
            at = valueEnd;
        } else {
            // A string value holds no names; anything else may.
            at = valueStart < text.size() && text[valueStart] == '"' ? valueEnd : colon + 1;
        }
    }
    out.append(text.substr(copied));
    return out;
}

// Quotes are among the ends, so a query string inside a JSON string is cut at the closing quote
// and the JSON around it is kept.
bool EndsFormValue(char c) {
    return c == '&' || c == '#' || c == '"' || c == '\'' || c == ',' || c == ';' || IsSpace(c);
}

// name=value pairs of query strings and form bodies.
std::string RedactFormPairs(std::string_view text) {
    std::string out;
    std::size_t copied = 0;
    for (std::size_t equals = text.find('='); equals != std::string_view::npos; equals = text.find('=', equals + 1)) {
        std::size_t nameStart = equals;
        while (nameStart > 0 && IsNameChar(text[nameStart - 1])) --nameStart;
        // The name is found by walking back from the equals sign: in "a=1&access_token=xyz" the
        // walk stops at & and gives "access_token". With no name character before the sign the
        // pair is skipped.
        if (nameStart == equals || !SecretRedaction::IsSecretName(text.substr(nameStart, equals - nameStart))) continue;
        std::size_t valueEnd = equals + 1;
        while (valueEnd < text.size() && !EndsFormValue(text[valueEnd])) ++valueEnd;
        out.append(text.substr(copied, equals + 1 - copied));
        out += SecretRedaction::kRedacted;
        copied = valueEnd;
    }
    out.append(text.substr(copied));
    return out;
}

void RedactJson(Json& value) {
    if (value.is_object()) {
        for (auto& [name, member] : value.items()) {
            if (SecretRedaction::IsSecretName(name)) {
                // Replaces the member whatever its type, so an object under a secret name
                // disappears with all its content.
                member = SecretRedaction::kRedacted;
            } else {
                RedactJson(member);
            }
        }
    } else if (value.is_array()) {
        for (Json& element : value) RedactJson(element);
    } else if (value.is_string()) {
        // A string in an array or under a harmless name may itself hold pairs, such as a URL with
        // a query, so its text is searched too.
        value = SecretRedaction::Text(value.get_ref<const std::string&>());
    }
}

bool LooksLikeJson(std::string_view text) {
    // The size test also protects front and back, which are undefined on an empty view.
    if (text.size() < 2 || text.find('\n') != std::string_view::npos) return false;
    return (text.front() == '[' && text.back() == ']') || (text.front() == '{' && text.back() == '}');
}

void PushText(lua_State* L, const std::string& text) { lua_pushlstring(L, text.data(), text.size()); }

// Pushes a copy of the value at `index` whose secrets are replaced. Tables are
// copied once each (`copies` maps them to their copies), so that shared and
// self-containing tables keep their shape in the dump.
void PushRedacted(lua_State* L, int index, int copies, int depth) {
    lua::ReserveStack(L, 4);
    // Made absolute before anything is pushed, as a relative index would then point elsewhere.
    // `copies` has to be absolute already.
    index = lua_absindex(L, index);
    if (lua_type(L, index) == LUA_TSTRING) {
        std::size_t length = 0;
        const char* text = lua_tolstring(L, index, &length);
        const std::string_view view(text, length);
        std::optional<Json> json;
        if (LooksLikeJson(view)) json = ParseBoundedJson(view);
        if (json) {
            RedactJson(*json);
            // Written out again from the parsed value, so spacing between the elements is not
            // kept.
            PushText(L, json->dump());
        } else {
            PushText(L, SecretRedaction::Text(view));
        }
        return;
    }
    if (!lua_istable(L, index)) {
        lua_pushvalue(L, index);
        return;
    }
    lua_pushvalue(L, index);
    lua_rawget(L, copies);
    // The table was met before; its copy is now on top and serves as the result.
    if (!lua_isnil(L, -1)) return;
    lua_pop(L, 1);
    if (depth >= lua::kMaxTableDepth) throw lua::TooDeepError();
    lua_newtable(L);
    const int copy = lua_gettop(L);
    lua_pushvalue(L, index);
    lua_pushvalue(L, copy);
    // Recorded before the fields are walked, so a table that contains itself finds this copy
    // instead of recursing until the depth limit.
    lua_rawset(L, copies);
    lua_pushnil(L);
    while (lua_next(L, index) != 0) {
        const int value = lua_gettop(L);
        lua_pushvalue(L, value - 1);  // the key, as it is
        std::size_t length = 0;
        // The type is tested first because lua_tolstring would turn a numeric key into a string in
        // place, which confuses lua_next.
        const char* name = lua_type(L, value - 1) == LUA_TSTRING ? lua_tolstring(L, value - 1, &length) : nullptr;
        if (name != nullptr && SecretRedaction::IsSecretName(std::string_view(name, length))) {
            lua_pushlstring(L, SecretRedaction::kRedacted.data(), SecretRedaction::kRedacted.size());
        } else {
            PushRedacted(L, value, copies, depth + 1);
        }
        lua_rawset(L, copy);
        // Removes the original value and leaves the key, which lua_next needs for the next step.
        lua_pop(L, 1);
    }
}

}  // namespace

bool SecretRedaction::IsSecretName(std::string_view name) {
    std::string lower(name);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    // Matches anywhere in the name, so "Access_Token" and "tokenCount" both count as secret.
    return std::ranges::any_of(kSecretWords, [&](std::string_view word) { return lower.find(word) != std::string::npos; });
}

std::string SecretRedaction::LogText(lua_State* L, int index) {
    index = lua_absindex(L, index);
    const lua::StackTop restore(L);
    lua::ReserveStack(L, 2);
    lua_newtable(L);
    // The new table on top is the `copies` map; its index is taken before the call pushes
    // anything.
    PushRedacted(L, index, lua_gettop(L), 0);
    // Values the copy cannot reach, such as a reactive state's content, by their pairs.
    return Text(LuaMap::ToDebugString(L, -1));
}

std::string SecretRedaction::PrettyPayload(const std::string& payload) {
    if (payload.empty()) return payload;
    std::optional<Json> json = ParseBoundedJson(payload);
    // A payload that does not parse, such as a form body or JSON cut short, is searched as text
    // and keeps its layout.
    if (!json) return Text(payload);
    RedactJson(*json);
    return json->dump(2);
}

std::string SecretRedaction::Text(std::string_view text) { return RedactFormPairs(RedactQuotedPairs(text)); }

}  // namespace OrvexGames
