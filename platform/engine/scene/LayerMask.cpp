/*
 * Translates between layer names and indices through one name table held as an engine service. A
 * layer's index is also its bit in a mask.
 */
#include "platform/engine/scene/LayerMask.h"

#include <utility>

#include "platform/engine/frame/detail/EngineState.h"
#include "platform/engine/scene/detail/LayerNames.h"

namespace engine {

namespace {
auto& Names() { return detail::Service<detail::LayerNames>().names; }
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers read as empty, so an empty name would otherwise match the first of them.
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int layer = 0; layer < kLayerCount; ++layer) {
        if (names[static_cast<std::size_t>(layer)] == name) return layer;
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return "";
    return Names()[static_cast<std::size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    for (const std::string_view name : names) {
        const int layer = NameToLayer(name);
        // The unsigned shift keeps layer 31 well defined. "Default" and "UI", layers 0 and 5, give
        // 1 | 32 = 33.
        if (layer >= 0) mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= kLayerCount) return;
    Names()[static_cast<std::size_t>(layer)] = std::move(name);
}

}  // namespace engine
