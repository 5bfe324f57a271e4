/*
 * Checks and stores decoded sound and frees it on demand; the sample count is worked out once, at
 * construction, and Destroy leaves it unchanged.
 */
#include "platform/engine/audio/AudioClip.h"

#include <limits>
#include <stdexcept>

namespace engine {

AudioClip::AudioClip(int frequency, int channels, std::vector<std::int16_t> data)
    : frequency_(frequency), channels_(channels), samples_(0), data_(std::move(data)) {
    // The sign checks come first, so the remainder never divides by zero; 7 values in 2 channels
    // are refused.
    if (frequency <= 0 || channels <= 0 || data_.size() % static_cast<std::size_t>(channels) != 0 ||
        data_.size() / static_cast<std::size_t>(channels) > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        throw std::invalid_argument("An audio clip needs a frequency, channels and whole samples");
    }
    samples_ = static_cast<int>(data_.size() / static_cast<std::size_t>(channels));
}

void AudioClip::Destroy() {
    destroyed_ = true;
    data_.clear();
    data_.shrink_to_fit();
}

}  // namespace engine
