#pragma once

#include <string>
#include <utility>

#include "platform/engine/resources/Asset.h"

namespace engine {

// A text file among the resources, its bytes as they are.
class TextAsset final : public Asset {
public:
    TextAsset(std::string name, std::string text) : Asset(std::move(name)), text_(std::move(text)) {}
    const std::string& text() const noexcept { return text_; }

private:
    std::string text_;
};

}  // namespace engine
