#pragma once

#include <string>
#include <utility>

namespace engine {

// Base of images the engine draws with: a name and a size in pixels. Textures
// are shared: whoever holds one keeps it alive (std::shared_ptr).
class Texture {
public:
    virtual ~Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    const std::string& name() const noexcept { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int width() const noexcept { return width_; }
    int height() const noexcept { return height_; }

protected:
    Texture(int width, int height) : width_(width), height_(height) {}

private:
    std::string name_;
    int width_;
    int height_;
};

}  // namespace engine
