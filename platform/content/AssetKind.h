#pragma once

#include <optional>
#include <string_view>

namespace content {

// What a catalog entry holds, as its "kind" field names it.
enum class AssetKind { Text, Template, Sprite, SoundList, Mixer, Scene, AudioClip };

// The kind named by a catalog's "kind" text ("text", "template", ...), if any.
std::optional<AssetKind> ParseAssetKind(std::string_view name);
std::string_view ToString(AssetKind kind);

}  // namespace content
