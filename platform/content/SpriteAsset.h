#pragma once

#include <memory>
#include <string>

#include "platform/content/AssetKind.h"
#include "platform/engine/resources/Sprite.h"

namespace content {

// An asset of kind "sprite" (docs/templates.md): a PNG or JPEG file, a sprite of
// the whole image; or a sprite described in JSON, {"width": w, "height": h} with
// an optional "pivot": [x, y] and "pixelsPerUnit", over a texture of that size.
struct SpriteAsset {
    static constexpr AssetKind kKind = AssetKind::Sprite;

    static std::shared_ptr<const SpriteAsset> Decode(std::string bytes, std::string& error);

    std::shared_ptr<engine::Sprite> sprite;
};

}  // namespace content
