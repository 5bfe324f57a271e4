/*
 * Turns the JSON text of a mixer into a shared asset around an engine mixer, reporting both
 * malformed text and a mixer that cannot be created as null with an error text.
 */
#include "platform/content/MixerAsset.h"

#include <exception>
#include <map>
#include <vector>

#include <nlohmann/json.hpp>

namespace content {

std::shared_ptr<const MixerAsset> MixerAsset::Decode(std::string bytes, std::string& error) {
    try {
        const auto document = nlohmann::json::parse(bytes);
        // "groups" must be present, since at() throws and ends in the catch below; "parameters"
        // and "name" have defaults.
        auto groups = document.at("groups").get<std::vector<std::string>>();
        auto parameters = document.value("parameters", std::map<std::string, float, std::less<>>{});
        auto mixer = engine::AudioMixer::Create(document.value("name", std::string("Mixer")), groups,
                                                std::move(parameters), error);
        if (!mixer) return nullptr;
        return std::make_shared<const MixerAsset>(MixerAsset{std::move(mixer)});
    } catch (const std::exception& failure) {
        error = std::string("Invalid mixer: ") + failure.what();
        return nullptr;
    }
}

}  // namespace content
