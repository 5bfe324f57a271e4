#include "platform/content/SpriteAsset.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "platform/engine/resources/Texture2D.h"

namespace content {

std::shared_ptr<const SpriteAsset> SpriteAsset::Decode(std::string bytes, std::string& error) {
    try {
        const auto description = nlohmann::json::parse(bytes);
        const int width = description.at("width").get<int>();
        const int height = description.at("height").get<int>();
        const auto pivot = description.value("pivot", std::vector<float>{0.5f, 0.5f});
        if (width <= 0 || height <= 0 || pivot.size() != 2) {
            error = "Invalid sprite: needs a positive width and height and a pivot [x, y]";
            return nullptr;
        }
        auto texture = std::make_shared<engine::Texture2D>(width, height);
        auto sprite = std::make_shared<engine::Sprite>(
            texture, engine::Rect(0, 0, static_cast<float>(width), static_cast<float>(height)),
            engine::Vector2(pivot[0], pivot[1]), description.value("pixelsPerUnit", 100.0f));
        return std::make_shared<const SpriteAsset>(SpriteAsset{std::move(sprite)});
    } catch (const std::exception& failure) {
        error = std::string("Invalid sprite: ") + failure.what();
        return nullptr;
    }
}

}  // namespace content
