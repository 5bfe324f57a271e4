#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/audio/AudioMixerGroup.h"

namespace engine {

// A mixer: a tree of groups and the parameters it exposes to code, each a
// number (docs/audio.md). Made shared, since its groups point back to it.
class AudioMixer {
public:
    // Fails, with `error` set, unless the first path is the root, every other
    // path's parent comes before it, and no path comes twice.
    static std::shared_ptr<AudioMixer> Create(std::string name, const std::vector<std::string>& groupPaths,
                                              std::map<std::string, float, std::less<>> parameters,
                                              std::string& error);

    const std::string& name() const noexcept { return name_; }
    const std::vector<std::shared_ptr<AudioMixerGroup>>& groups() const noexcept { return groups_; }
    // The groups whose path holds the names of `path`, whole and in a row
    // ("Music" and "Master/Music" both find "Master/Music" and the groups
    // under it), in the mixer's order, parents first.
    std::vector<std::shared_ptr<AudioMixerGroup>> FindMatchingGroups(std::string_view path) const;

    // The exposed parameter's value; nothing for a name the mixer does not expose.
    std::optional<float> GetFloat(std::string_view parameter) const;
    // False, changing nothing, for a name the mixer does not expose.
    bool SetFloat(std::string_view parameter, float value);

private:
    AudioMixer() = default;

    std::string name_;
    std::vector<std::shared_ptr<AudioMixerGroup>> groups_;
    std::map<std::string, float, std::less<>> parameters_;
};

}  // namespace engine
