#pragma once

namespace OrvexGames {

// The pools' registry row: "AssetPool", with the type of the pools it hands to scripts.
class AssetPoolLua {
public:
    static void Publish(const char* key);
};

}  // namespace OrvexGames
