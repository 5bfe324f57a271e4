#pragma once

namespace OrvexGames {

// When a pool's objects are needed: preallocation and release go by category.
enum class AssetPoolItemCategory { UI = 0, GAME = 1, BOOT = 2 };

}  // namespace OrvexGames
