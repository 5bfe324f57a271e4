#pragma once

#include <memory>
#include <string>

#include "platform/content/AssetKind.h"
#include "platform/engine/audio/AudioClip.h"

namespace content {

// An asset of kind "audioClip": an MP3 file, decoded when it loads.
struct AudioClipAsset {
    static constexpr AssetKind kKind = AssetKind::AudioClip;

    static std::shared_ptr<const AudioClipAsset> Decode(std::string bytes, std::string& error);

    std::shared_ptr<engine::AudioClip> clip;
};

}  // namespace content
