/*
 * Converts asset kinds to their names and back by searching one table, so both directions use the
 * same spelling.
 */
#include "platform/content/AssetKind.h"

#include <array>
#include <utility>

namespace content {

namespace {
constexpr std::array<std::pair<AssetKind, std::string_view>, 7> kNames{{
    {AssetKind::Text, "text"},
    {AssetKind::Template, "template"},
    {AssetKind::Sprite, "sprite"},
    {AssetKind::SoundList, "soundList"},
    {AssetKind::Mixer, "mixer"},
    {AssetKind::Scene, "scene"},
    {AssetKind::AudioClip, "audioClip"},
}};
}  // namespace

// The match is exact, including case: "soundList" is found, "soundlist" gives nullopt.
std::optional<AssetKind> ParseAssetKind(std::string_view name) {
    for (const auto& [kind, text] : kNames) {
        if (text == name) return kind;
    }
    return std::nullopt;
}

std::string_view ToString(AssetKind kind) {
    for (const auto& [known, text] : kNames) {
        if (known == kind) return text;
    }
    // Not a name in the table, so parsing it gives nullopt.
    return "unknown";
}

}  // namespace content
