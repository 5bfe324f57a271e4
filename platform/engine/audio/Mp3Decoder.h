#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/audio/AudioClip.h"

namespace engine {

// MP3 files to audio clips, through libmpg123.
class Mp3Decoder {
public:
    // Decoded samples are refused past this many bytes (2 per sample and channel).
    static constexpr std::int64_t kMaxSampleBytes = 256LL * 1024 * 1024;

    // The clip; nullptr with `error` set when the bytes hold no MP3 audio, are cut short
    // (fewer samples than the file's header announces) or decode to too many samples.
    static std::shared_ptr<AudioClip> Decode(std::string_view bytes, std::string& error);
};

}  // namespace engine
