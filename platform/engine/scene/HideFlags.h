#pragma once

#include <cstdint>

namespace engine {

// How a scene object is hidden and saved; the values of the engine we stand in
// for. An object whose flags include all of DontSave is hidden: it is never
// part of a scene and survives scene loads.
enum class HideFlags : std::uint32_t {
    None = 0,
    HideInHierarchy = 1,
    HideInInspector = 2,
    DontSaveInEditor = 4,
    NotEditable = 8,
    DontSaveInBuild = 16,
    DontUnloadUnusedAsset = 32,
    DontSave = 52,
    HideAndDontSave = 61,
};

constexpr HideFlags operator|(HideFlags a, HideFlags b) {
    return static_cast<HideFlags>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr HideFlags operator&(HideFlags a, HideFlags b) {
    return static_cast<HideFlags>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}
// True when `flags` has every bit of `wanted`.
constexpr bool HasFlags(HideFlags flags, HideFlags wanted) { return (flags & wanted) == wanted; }

}  // namespace engine
