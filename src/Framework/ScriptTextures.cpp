/*
 * Loads, resizes, releases and saves textures for scripts. Script paths pass through
 * ScriptFileAccess before a file is read or written. Resizing reads the wanted size from the Lua
 * arguments, checks each side and then the total, and only then scales. Textures are held by
 * shared pointers but can be destroyed while still referenced, so resizing and saving go through
 * Live first.
 */
#include "Framework/ScriptTextures.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "Framework/EngineLua/device/ScriptFileAccess.h"
#include "Framework/EngineLua/resources/ResourcesLua.h"
#include "Framework/Lua/LuaMap.h"
#include "platform/engine/device/FileReplacement.h"
#include "platform/engine/resources/Texture2D.h"
#include "platform/gfx/ImageCodec.h"
#include "platform/gfx/TextureScale.h"
#include "platform/http/MediaDownloader.h"
#include "platform/lua/ScriptError.h"
#include "platform/lua/ValueText.h"

namespace fs = std::filesystem;
using OrvexGames::LuaMap;
using OrvexGames::ScriptFileAccess;

namespace {

engine::Texture2D& Live(const std::shared_ptr<engine::Texture2D>& texture, const char* function) {
    if (texture == nullptr || texture->isDestroyed()) {
        throw lua::ScriptError(std::string("bad argument #1 to '") + function + "' (a texture that exists expected)");
    }
    return *texture;
}

// A side of a new size, checked before anything is allocated.
int Side(double value, const char* name) {
    const double whole = std::trunc(value);
    // Written as a negation so that NaN, which fails both comparisons, is refused too. The check
    // precedes the cast because converting an out-of-range double to int is undefined. 0.9
    // truncates to 0 and is refused; 16384.9 becomes 16384 and passes.
    if (!(whole >= 1 && whole <= ScriptTextures::kMaxSide)) {
        throw lua::ScriptError(std::string("ResizeTexture: the ") + name + " must be from 1 to " +
                               std::to_string(ScriptTextures::kMaxSide) + "; value: " + lua::NumberText(whole));
    }
    return static_cast<int>(whole);
}

struct NewSize {
    double width = 0;
    double height = 0;
    bool inPlace = true;
};

// Field `name` of the table at index 2, pushed.
int Field(lua_State* L, const char* name) {
    // The value stays on the stack, so the caller has to pop it.
    lua_getfield(L, 2, name);
    return lua_type(L, -1);
}

NewSize ReadNewSize(lua_State* L, const engine::Texture2D& texture) {
    // The exact type is tested, so a numeric string is not taken as a factor. A factor of 0.5
    // makes 256 by 128 into 128 by 64, in place.
    if (lua_type(L, 2) == LUA_TNUMBER) {
        const double factor = lua_tonumber(L, 2);
        return {factor * texture.width(), factor * texture.height(), true};
    }
    luaL_checktype(L, 2, LUA_TTABLE);
    NewSize size;
    Field(L, "inplace");
    // A missing field reads as false, so a table resizes into a copy unless it sets "inplace",
    // whereas a plain factor works in place.
    size.inPlace = lua_toboolean(L, -1) != 0;
    lua_pop(L, 1);
    // A scale takes precedence: width and height are not read when it is present.
    if (Field(L, "scale") != LUA_TNIL) {
        if (lua_type(L, -1) != LUA_TNUMBER) {
            throw lua::ScriptError("scale number field expected in param #2 of ResizeTexture, got " +
                                   lua::DebugText(L, -1));
        }
        const double factor = lua_tonumber(L, -1);
        lua_pop(L, 1);
        size.width = factor * texture.width();
        size.height = factor * texture.height();
        return size;
    }
    lua_pop(L, 1);
    // Both fields stay pushed, width at -2 and height at -1, until the final pop.
    const int width = Field(L, "width");
    const int height = Field(L, "height");
    if (width == LUA_TNUMBER) {
        size.width = lua_tonumber(L, -2);
        // A width without a numeric height yields height 0, which Side then refuses.
        size.height = height == LUA_TNUMBER ? lua_tonumber(L, -1) : 0;
    } else if (height == LUA_TNUMBER) {
        size.height = std::trunc(lua_tonumber(L, -1));
        // Keeps the proportions: a 200 by 100 texture with height 50 gets width 50 * 200 / 100 =
        // 100. A source of height 0 would divide by zero, so it gets width 0, which Side refuses.
        size.width = texture.height() == 0
                         ? 0
                         : std::trunc(size.height * texture.width() / texture.height());
    } else {
        throw lua::ScriptError("width or height number fields expected in param #2 of ResizeTexture, got " +
                               lua::DebugText(L, -2) + " and " + lua::DebugText(L, -1));
    }
    lua_pop(L, 2);
    return size;
}

}  // namespace

void ScriptTextures::LoadTextureAsync(const std::string& path, const lua::Ref& callback) {
    http::MediaDownloader* downloader = http::MediaDownloader::Installed();
    if (downloader == nullptr) throw lua::ScriptError("LoadTexture: there is no downloader for textures");
    const std::string uri = "file://" + ScriptFileAccess::ToRead(path).string();
    // The callback reference is captured by value, so it outlives this call until the response
    // arrives.
    downloader->GetTexture(uri, [callback](http::MediaResponse<engine::Texture2D> response) {
        // The response may arrive when Lua is not initialized, and then there is nothing to call
        // back into.
        if (!LuaMap::IsInitialized()) return;
        LuaMap::RunLuaCallbackInWorker(callback, response.media);
    });
}

std::shared_ptr<engine::Texture2D> ScriptTextures::LoadTexture(const std::string& path) {
    const fs::path file = ScriptFileAccess::ToRead(path);
    if (!fs::is_regular_file(file)) return nullptr;
    std::ifstream in(file, std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    // The decoder's error text is dropped; the script sees only the nil.
    return gfx::ImageCodec::Decode(bytes, error);
}

void ScriptTextures::ReleaseTexture(const std::shared_ptr<engine::Texture2D>& texture) {
    if (texture != nullptr && !texture->isDestroyed()) texture->Destroy();
}

lua::RawResult ScriptTextures::ResizeTexture(lua::CallContext& context) {
    lua_State* L = context.Thread();
    const auto texture = lua::Stack<std::shared_ptr<engine::Texture2D>>::Check(L, 1);
    engine::Texture2D& source = Live(texture, "ResizeTexture");
    const NewSize size = ReadNewSize(L, source);
    const int width = Side(size.width, "width");
    const int height = Side(size.height, "height");
    // Two sides that each pass can still make too many pixels together.
    if (!gfx::ImageCodec::IsAllowedSize(width, height)) {
        throw lua::ScriptError("ResizeTexture: the texture would be too large; pixels: " +
                               std::to_string(static_cast<long long>(width) * height));
    }
    if (size.inPlace) {
        // The same texture object is changed and returned, so other references to it see the new
        // size; the copy below leaves the source as it was.
        gfx::TextureScale::Bilinear(source, width, height);
        return lua::RawResult::Value(LuaMap::ToLua(texture));
    }
    return lua::RawResult::Value(LuaMap::ToLua(gfx::TextureScale::BilinearCopy(source, width, height)));
}

void ScriptTextures::SaveTextureAsPNG(const std::shared_ptr<engine::Texture2D>& texture, const std::string& path) {
    // Encoded before the path is resolved, so a destroyed texture raises before any file is
    // touched.
    const std::string png = gfx::ImageCodec::EncodePng(Live(texture, "SaveTextureAsPNG"));
    const fs::path file = ScriptFileAccess::ToWrite(path);
    const auto failure = engine::FileReplacement::Write(file, ".partial", png);
    // An empty result means success.
    if (!failure) return;
    std::string message = "SaveTextureAsPNG: could not write " + path;
    // Only a failed rename adds the system's reason to the message.
    if (failure->step == engine::FileReplacement::Step::Rename) message += ": " + failure->reason.message();
    throw lua::ScriptError(message);
}
