#pragma once

#include <string>
#include <utility>

#include "platform/engine/resources/Asset.h"

namespace engine {

// A font that texts are drawn with; headless, so only its name. Shared like textures.
class FontAsset final : public Asset {
public:
    explicit FontAsset(std::string name) : Asset(std::move(name)) {}
};

}  // namespace engine
