#pragma once

#include <memory>
#include <string>

#include "platform/lua/Function.h"
#include "platform/lua/Ref.h"

namespace engine {
class Texture2D;
}  // namespace engine

// Textures for scripts: loaded from files, released, resized and saved as PNG. A
// texture that a script loads or makes is its own until "ReleaseTexture".
class ScriptTextures {
public:
    // Each side of a texture that scripts make or resize is from 1 to this.
    static constexpr int kMaxSide = 16'384;

    // The first "LoadTexture": downloads the file at `path` as a texture and calls
    // `callback` in a new worker with it, or with nil when the download failed. The
    // second registration replaces it.
    static void LoadTextureAsync(const std::string& path, const lua::Ref& callback);
    // "LoadTexture"(path): the decoded PNG or JPEG file; nil when there is no file at
    // the path or it cannot be decoded.
    static std::shared_ptr<engine::Texture2D> LoadTexture(const std::string& path);
    // "ReleaseTexture"(texture): destroys it at once; nil and destroyed ones are ignored.
    static void ReleaseTexture(const std::shared_ptr<engine::Texture2D>& texture);
    // "ResizeTexture"(texture, factor or {scale | width, height | height, inplace}).
    static lua::RawResult ResizeTexture(lua::CallContext& context);
    // "SaveTextureAsPNG"(texture, path): writes the PNG beside the path, then moves it there.
    static void SaveTextureAsPNG(const std::shared_ptr<engine::Texture2D>& texture, const std::string& path);
};
