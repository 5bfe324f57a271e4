#pragma once

#include <memory>
#include <string>

#include "platform/content/AssetKind.h"

namespace content {

// An asset of kind "text": the file's bytes as they are.
struct TextAsset {
    static constexpr AssetKind kKind = AssetKind::Text;

    // Every asset type turns a file's bytes into itself, or sets `error` and gives null.
    static std::shared_ptr<const TextAsset> Decode(std::string bytes, std::string& /*error*/) {
        return std::make_shared<const TextAsset>(TextAsset{std::move(bytes)});
    }

    std::string text;
};

}  // namespace content
