#pragma once

#include <memory>
#include <utility>

#include "platform/engine/resources/Texture.h"
#include "platform/engine/ui/Graphic.h"

namespace engine {

// A whole texture of any kind drawn on a canvas.
class RawImage final : public Graphic {
public:
    std::string_view kindName() const noexcept override { return "RawImage"; }
    const std::shared_ptr<Texture>& texture() const noexcept { return texture_; }
    void SetTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }

private:
    std::shared_ptr<Texture> texture_;
};

}  // namespace engine
