#pragma once

#include <memory>
#include <string>
#include <utility>

namespace engine {

class AudioMixer;

// One group of a mixer, named by its path from the mixer's root ("Master/SFX").
// A group that a template names before any mixer has loaded has no mixer.
class AudioMixerGroup {
public:
    AudioMixerGroup(std::string path, std::weak_ptr<AudioMixer> mixer) : path_(std::move(path)), mixer_(std::move(mixer)) {}

    // The last name of the path.
    std::string name() const { return path_.substr(path_.rfind('/') + 1); }
    const std::string& path() const noexcept { return path_; }
    // Null without a mixer, or when it is gone.
    std::shared_ptr<AudioMixer> audioMixer() const { return mixer_.lock(); }

private:
    std::string path_;
    std::weak_ptr<AudioMixer> mixer_;
};

}  // namespace engine
