/*
 * Writes a Lua table as JSON text by walking it depth first and appending to one string. Table
 * chooses between Array and Object, both pass their values to Value, and Value goes back to Table
 * for nested ones. Each of these leaves the Lua stack as it found it when it returns, and the list
 * of open tables catches cycles and nesting that is too deep. On a script error the text so far is
 * lost with the Writer.
 */
#include "Framework/Web/WireJsonWriter.h"

#include <lua.hpp>

#include <charconv>
#include <cmath>
#include <vector>

#include "Framework/Web/LuaJsonReader.h"
#include "platform/lua/Limits.h"
#include "platform/lua/ScriptError.h"

namespace OrvexGames {

namespace {

class Writer {
public:
    explicit Writer(lua_State* L) : L_(L) {}

    std::string Take(int index) {
        // Made absolute, because the pushes further down would shift a relative index.
        Table(lua_absindex(L_, index));
        return std::move(out_);
    }

private:
    static bool IsWritable(lua_State* L, int index) {
        switch (lua_type(L, index)) {
            case LUA_TBOOLEAN:
            case LUA_TNUMBER:
            case LUA_TSTRING:
            case LUA_TTABLE:
                return true;
            default:
                return LuaJsonReader::IsNull(L, index);
        }
    }

    void Table(int table) {
        const void* identity = lua_topointer(L_, table);
        // Compares only with the tables around this one, so a table used twice side by side is
        // written twice and is no cycle.
        for (const void* around : open_) {
            if (around == identity) throw lua::ScriptError("a table that contains itself cannot be written as JSON");
        }
        if (open_.size() >= static_cast<std::size_t>(lua::kMaxTableDepth)) throw lua::TooDeepError();
        lua::ReserveStack(L_, 3);
        open_.push_back(identity);
        // A sequence wins over string keys: {1, 2, x = 3} gives [1,2], while an empty table gives
        // {}.
        if (const std::size_t length = lua_rawlen(L_, table); length > 0) {
            Array(table, length);
        } else {
            Object(table);
        }
        open_.pop_back();
    }

    void Array(int table, std::size_t length) {
        out_ += '[';
        bool first = true;
        for (std::size_t i = 1; i <= length; ++i) {
            lua_rawgeti(L_, table, static_cast<lua_Integer>(i));
            // A nil keeps its place as null, but a function is dropped and closes the gap: {1,
            // print, 3} gives [1,3].
            if (lua_isnil(L_, -1) || IsWritable(L_, -1)) {
                if (!first) out_ += ',';
                first = false;
                Value(-1);
            }
            lua_pop(L_, 1);
        }
        out_ += ']';
    }

    void Object(int table) {
        out_ += '{';
        bool first = true;
        lua_pushnil(L_);
        while (lua_next(L_, table) != 0) {
            // The exact type test skips number keys and means String(-2) never converts a key in
            // place, which would confuse lua_next.
            if (lua_type(L_, -2) == LUA_TSTRING && IsWritable(L_, -1)) {
                if (!first) out_ += ',';
                first = false;
                String(-2);
                out_ += ':';
                Value(-1);
            }
            lua_pop(L_, 1);
        }
        out_ += '}';
    }

    void Value(int index) {
        switch (lua_type(L_, index)) {
            case LUA_TBOOLEAN:
                out_ += lua_toboolean(L_, index) ? "true" : "false";
                break;
            case LUA_TNUMBER:
                Number(lua_tonumber(L_, index));
                break;
            case LUA_TSTRING:
                String(index);
                break;
            case LUA_TTABLE:
                Table(lua_absindex(L_, index));
                break;
            default:
                // Reached for nil and for LuaJsonReader's null value; Array and Object have left
                // out the other types.
                out_ += "null";
        }
    }

    void Number(lua_Number number) {
        if (!std::isfinite(number)) {
            out_ += "null";
            return;
        }
        // The shortest form of a double takes at most 24 characters, so it fits the buffer: 0.1
        // gives 0.1 and 3.0 gives 3.
        char text[32];
        const auto end = std::to_chars(text, text + sizeof text, number).ptr;
        out_.append(text, end);
    }

    // Copies unescaped runs whole: for a/b the slash first flushes a, then adds its escape, and
    // the last append brings b.
    void String(int index) {
        std::size_t length = 0;
        const char* text = lua_tolstring(L_, index, &length);
        out_ += '"';
        std::size_t plain = 0;  // start of the run not yet copied
        for (std::size_t i = 0; i < length; ++i) {
            // Unsigned, so that the bytes of UTF-8 characters beyond ASCII count as 0x80 and above
            // and are copied as they are.
            const auto c = static_cast<unsigned char>(text[i]);
            const char* escape = nullptr;
            switch (c) {
                case '\\': escape = "\\\\"; break;
                case '/': escape = "\\/"; break;
                case '"': escape = "\\\""; break;
                case '\f': escape = "\\f"; break;
                case '\b': escape = "\\b"; break;
                case '\n': escape = "\\n"; break;
                case '\r': escape = "\\r"; break;
                case '\t': escape = "\\t"; break;
                default:
                    if (c >= 0x20 && c != 0x7F) continue;
            }
            out_.append(text + plain, i - plain);
            plain = i + 1;
            if (escape != nullptr) {
                out_ += escape;
            } else {
                static constexpr char kHex[] = "0123456789abcdef";
                out_ += "\\u00";
                out_ += kHex[c >> 4];
                out_ += kHex[c & 0xF];
            }
        }
        out_.append(text + plain, length - plain);
        out_ += '"';
    }

    lua_State* L_;
    std::vector<const void*> open_;  // the tables being written, outermost first
    std::string out_;
};

}  // namespace

std::string WireJsonWriter::Write(lua_State* L, int index) { return Writer(L).Take(index); }

}  // namespace OrvexGames
