#pragma once

#include <memory>
#include <string>

#include "platform/content/AssetKind.h"
#include "platform/engine/audio/AudioMixer.h"

namespace content {

// An asset of kind "mixer" (docs/audio.md): its groups by path and the
// parameters it exposes, with their first values.
struct MixerAsset {
    static constexpr AssetKind kKind = AssetKind::Mixer;

    static std::shared_ptr<const MixerAsset> Decode(std::string bytes, std::string& error);

    std::shared_ptr<engine::AudioMixer> mixer;
};

}  // namespace content
