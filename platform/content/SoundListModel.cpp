/*
 * Parses a sound list's JSON into entries and a parallel list of template addresses, turning a
 * parse error or a missing field into null and a message.
 */
#include "platform/content/SoundListModel.h"

#include <exception>

#include <nlohmann/json.hpp>

namespace content {

std::shared_ptr<const SoundListModel> SoundListModel::Decode(std::string bytes, std::string& error) {
    try {
        const auto document = nlohmann::json::parse(bytes);
        auto list = std::make_shared<SoundListModel>();
        list->id = document.value("id", std::string());
        for (const auto& item : document.at("items")) {
            // Both vectors grow together, so an index means the same entry in each; the load
            // starts out null.
            list->prefabAddresses.push_back(item.at("prefab").get<std::string>());
            list->items.push_back({nullptr, item.at("id").get<std::string>(), item.value("MaxInstances", 0)});
        }
        return list;
    } catch (const std::exception& failure) {
        error = std::string("Invalid sound list: ") + failure.what();
        return nullptr;
    }
}

}  // namespace content
