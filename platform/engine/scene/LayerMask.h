#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// The 32 object layers and their names. Layers 0, 1, 2, 4 and 5 are named
// "Default", "TransparentFX", "Ignore Raycast", "Water" and "UI"; the host
// names the others that its scenes use.
class LayerMask {
public:
    static constexpr int kLayerCount = 32;

    // -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    // "" for an unnamed layer or one out of range.
    static std::string LayerToName(int layer);
    // The bits of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    // Out-of-range layers are ignored.
    static void SetLayerName(int layer, std::string name);
};

}  // namespace engine
