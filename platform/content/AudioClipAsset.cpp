/*
 * Decodes MP3 bytes up front and wraps the resulting clip as a shared, read-only asset; on failure
 * it returns null and prefixes the decoder's error.
 */
#include "platform/content/AudioClipAsset.h"

#include "platform/engine/audio/Mp3Decoder.h"

namespace content {

std::shared_ptr<const AudioClipAsset> AudioClipAsset::Decode(std::string bytes, std::string& error) {
    auto clip = engine::Mp3Decoder::Decode(bytes, error);
    if (!clip) {
        error = "Invalid audio clip: " + error;
        return nullptr;
    }
    return std::make_shared<const AudioClipAsset>(AudioClipAsset{std::move(clip)});
}

}  // namespace content
