/*
 * Builds a sprite from either an encoded image or a JSON description, chosen by the first bytes of
 * the data. Both ways end in WholeImage, which covers the full texture, and both report failure as
 * null with a text beginning "Invalid sprite: ".
 */
#include "platform/content/SpriteAsset.h"

#include <exception>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/resources/Texture2D.h"
#include "platform/gfx/ImageCodec.h"

namespace content {

namespace {

// Told apart by their signatures, so that any other text is read as a description.
bool IsImageFile(std::string_view bytes) {
    constexpr std::string_view kPngSignature("\x89PNG\r\n\x1a\n", 8);
    constexpr std::string_view kJpegSignature("\xff\xd8\xff", 3);
    // Data shorter than a signature does not match it, so empty input goes on to the JSON parser
    // and fails there.
    return bytes.starts_with(kPngSignature) || bytes.starts_with(kJpegSignature);
}

std::shared_ptr<engine::Sprite> WholeImage(std::shared_ptr<engine::Texture2D> texture, engine::Vector2 pivot,
                                           float pixelsPerUnit) {
    // A texture of 64 by 32 gives the rectangle (0, 0, 64, 32). It is worked out before the
    // pointer is handed over to the sprite.
    const engine::Rect whole(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    return std::make_shared<engine::Sprite>(std::move(texture), whole, pivot, pixelsPerUnit);
}

std::shared_ptr<engine::Sprite> FromImage(const std::string& bytes, std::string& error) {
    std::string reason;
    auto texture = gfx::ImageCodec::Decode(bytes, reason);
    if (texture == nullptr) {
        error = "Invalid sprite: " + reason;
        return nullptr;
    }
    // Nothing but the pixels is taken from an image file, so it gets the same centred pivot and
    // 100 pixels per unit that a description falls back to.
    return WholeImage(std::move(texture), engine::Vector2(0.5f, 0.5f), 100);
}

std::shared_ptr<engine::Sprite> FromDescription(const std::string& bytes, std::string& error) {
    try {
        const auto description = nlohmann::json::parse(bytes);
        const int width = description.at("width").get<int>();
        const int height = description.at("height").get<int>();
        const auto pivot = description.value("pivot", std::vector<float>{0.5f, 0.5f});
        // The pivot's length has to be known before its two elements are read below; a pivot of
        // [0.5] or a width of 0 is refused here.
        if (width <= 0 || height <= 0 || pivot.size() != 2) {
            error = "Invalid sprite: needs a positive width and height and a pivot [x, y]";
            return nullptr;
        }
        return WholeImage(std::make_shared<engine::Texture2D>(width, height), engine::Vector2(pivot[0], pivot[1]),
                          description.value("pixelsPerUnit", 100.0f));
    } catch (const std::exception& failure) {
        error = std::string("Invalid sprite: ") + failure.what();
        return nullptr;
    }
}

}  // namespace

std::shared_ptr<const SpriteAsset> SpriteAsset::Decode(std::string bytes, std::string& error) {
    auto sprite = IsImageFile(bytes) ? FromImage(bytes, error) : FromDescription(bytes, error);
    if (sprite == nullptr) return nullptr;
    return std::make_shared<const SpriteAsset>(SpriteAsset{std::move(sprite)});
}

}  // namespace content
