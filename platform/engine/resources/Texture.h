#pragma once

#include <string>
#include <utility>

#include "platform/engine/resources/TextureWrapMode.h"

namespace engine {

// Base of images the engine draws with: a name and a size in pixels. Textures
// are shared: whoever holds one keeps it alive (std::shared_ptr). Destroying
// one frees what it holds at once; holders then see it as destroyed.
class Texture {
public:
    virtual ~Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    const std::string& name() const noexcept { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int width() const noexcept { return width_; }
    int height() const noexcept { return height_; }
    TextureWrapMode wrapMode() const noexcept { return wrapMode_; }
    void SetWrapMode(TextureWrapMode mode) noexcept { wrapMode_ = mode; }

    void Destroy() {
        destroyed_ = true;
        ReleaseContents();
    }
    bool isDestroyed() const noexcept { return destroyed_; }

protected:
    Texture(int width, int height) : width_(width), height_(height) {}
    void SetSize(int width, int height) {
        width_ = width;
        height_ = height;
    }
    virtual void ReleaseContents() {}

private:
    std::string name_;
    int width_;
    int height_;
    TextureWrapMode wrapMode_ = TextureWrapMode::Clamp;
    bool destroyed_ = false;
};

}  // namespace engine
