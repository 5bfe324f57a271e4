#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// Decoded sound: 16-bit samples, the channels of each sample side by side.
// Clips are shared (std::shared_ptr); destroying one frees its samples at once.
class AudioClip {
public:
    // `data` holds samples × channels values.
    AudioClip(int frequency, int channels, std::vector<std::int16_t> data);
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const noexcept { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int frequency() const noexcept { return frequency_; }
    int channels() const noexcept { return channels_; }
    // Samples per channel.
    int samples() const noexcept { return samples_; }
    const std::vector<std::int16_t>& data() const noexcept { return data_; }

    void Destroy();
    bool isDestroyed() const noexcept { return destroyed_; }

private:
    std::string name_;
    int frequency_;
    int channels_;
    int samples_;
    std::vector<std::int16_t> data_;
    bool destroyed_ = false;
};

}  // namespace engine
