#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Framework/Pool/AssetPoolItem.h"

namespace OrvexGames {

// The pool definitions, a data asset of the built-in resources (docs/resources.md).
class AssetPoolMap {
public:
    std::string id = "default";
    std::vector<std::shared_ptr<AssetPoolItem>> data;

    // The map of that resource; nothing when there is none or it is not a
    // pool map (logged).
    static std::optional<AssetPoolMap> Load(const std::string& resourcePath);

    void Add(std::shared_ptr<AssetPoolItem> item) { data.push_back(std::move(item)); }
};

}  // namespace OrvexGames
