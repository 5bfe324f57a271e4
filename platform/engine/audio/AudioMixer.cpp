/*
 * Builds a mixer from a flat list of group paths and answers lookups on it. Create checks each
 * path against those accepted before it, so the tree exists only in the path strings and in their
 * order. Searches compare those strings, while parameters live in a map whose set of names is
 * fixed at creation.
 */
#include "platform/engine/audio/AudioMixer.h"

#include <algorithm>

namespace engine {

std::shared_ptr<AudioMixer> AudioMixer::Create(std::string name, const std::vector<std::string>& groupPaths,
                                               std::map<std::string, float, std::less<>> parameters,
                                               std::string& error) {
    // The private constructor rules out make_shared. The mixer must be shared before groups are
    // made, as each takes a weak pointer to it.
    std::shared_ptr<AudioMixer> mixer(new AudioMixer());
    mixer->name_ = std::move(name);
    mixer->parameters_ = std::move(parameters);
    std::vector<std::string> seen;
    for (const std::string& path : groupPaths) {
        const std::size_t slash = path.rfind('/');
        const bool named = !path.empty() && path.back() != '/' && path.front() != '/';
        // For "Master/Music/Loud" the parent is "Master/Music", which must be in `seen` already.
        // Only the first path may lack a slash, so a second root is refused.
        const bool placed = seen.empty() ? slash == std::string::npos
                                         : slash != std::string::npos &&
                                               std::find(seen.begin(), seen.end(), path.substr(0, slash)) != seen.end();
        if (!named || !placed || std::find(seen.begin(), seen.end(), path) != seen.end()) {
            error = "Invalid mixer group '" + path + "': each group follows its parent, under one root";
            return nullptr;
        }
        seen.push_back(path);
        mixer->groups_.push_back(std::make_shared<AudioMixerGroup>(path, mixer));
    }
    if (seen.empty()) {
        error = "Invalid mixer: it has no groups";
        return nullptr;
    }
    return mixer;
}

namespace {

// Whether the names of `path` occur, whole and in a row, somewhere in `own`.
bool HasNamesOf(std::string_view own, std::string_view path) {
    if (path.empty()) return false;
    // A hit inside a longer name moves the search on by one character: "Music" in "MusicBox/Music"
    // fails at 0, before the "B", and matches at 9.
    for (std::size_t at = own.find(path); at != std::string_view::npos; at = own.find(path, at + 1)) {
        const std::size_t end = at + path.size();
        if ((at == 0 || own[at - 1] == '/') && (end == own.size() || own[end] == '/')) return true;
    }
    return false;
}

}  // namespace

std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::FindMatchingGroups(std::string_view path) const {
    std::vector<std::shared_ptr<AudioMixerGroup>> found;
    for (const auto& group : groups_) {
        if (HasNamesOf(group->path(), path)) found.push_back(group);
    }
    return found;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
    const auto found = parameters_.find(parameter);
    if (found == parameters_.end()) return std::nullopt;
    return found->second;
}

bool AudioMixer::SetFloat(std::string_view parameter, float value) {
    const auto found = parameters_.find(parameter);
    if (found == parameters_.end()) return false;
    found->second = value;
    return true;
}

}  // namespace engine
