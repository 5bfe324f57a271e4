/*
 * Turns a data resource into a list of pool definitions, kept in the order of its "data" array.
 * Parsing is all or nothing: an exception from one entry discards the whole map, is logged and
 * yields an empty optional.
 */
#include "Framework/Pool/AssetPoolMap.h"

#include <exception>

#include "platform/content/Resources.h"
#include "platform/engine/frame/Log.h"

namespace OrvexGames {

namespace {

// Matches exactly, case included: "Ui" throws, and Load catches it.
AssetPoolItemCategory ParseCategory(const std::string& name) {
    if (name == "UI") return AssetPoolItemCategory::UI;
    if (name == "GAME") return AssetPoolItemCategory::GAME;
    if (name == "BOOT") return AssetPoolItemCategory::BOOT;
    throw std::invalid_argument("unknown category '" + name + "'");
}

}  // namespace

std::optional<AssetPoolMap> AssetPoolMap::Load(const std::string& resourcePath) {
    const auto document = content::Resources::LoadData(resourcePath);
    if (!document) return std::nullopt;
    try {
        AssetPoolMap map;
        map.id = document->value("id", map.id);
        for (const auto& entry : document->at("data")) {
            // Built without AssetPoolItem::Create, so the id must be present and is not derived
            // from the path.
            auto item = std::make_shared<AssetPoolItem>();
            item->resourcePath = entry.at("resourcePath").get<std::string>();
            item->id = entry.at("id").get<std::string>();
            // A missing category means GAME, but an unknown name rejects the map.
            item->category = ParseCategory(entry.value("category", std::string("GAME")));
            item->preAllocateCount = entry.value("preAllocateCount", 0);
            map.Add(std::move(item));
        }
        return map;
    } catch (const std::exception& failure) {
        engine::Log::Error("Resource " + resourcePath + " is no pool map: " + failure.what());
        return std::nullopt;
    }
}

}  // namespace OrvexGames
