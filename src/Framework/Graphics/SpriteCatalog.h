#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/resources/Asset.h"
#include "platform/engine/resources/Sprite.h"

namespace orvex::Framework::Graphics {

// A data asset that holds sprites together; the shell itself reads none of them.
class SpriteCatalog final : public engine::Asset {
public:
    explicit SpriteCatalog(std::string name) : engine::Asset(std::move(name)) {}

    std::vector<std::shared_ptr<engine::Sprite>> sprites;
};

}  // namespace orvex::Framework::Graphics
