#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/resources/Asset.h"

namespace engine {

// The resources built into the application: the files under one folder that
// the host names, each addressed by its path relative to that folder, with "/"
// between folders and without its extension ("Data/Localization/Localization"
// for Data/Localization/Localization.json). Files with a text extension (.txt,
// .json, .bytes, .csv, .xml, .html, .htm, .yaml, .md, .fnt) are text assets;
// other files are not resources. A resource is read once and then shared.
// Paths that leave the folder ("..", absolute ones) find nothing.
class Resources {
public:
    static const std::string& folder();
    // Forgets the resources read so far.
    static void SetFolder(std::string folder);

    // nullptr when no resource of type T is at `path`.
    template <class T>
    static std::shared_ptr<const T> Load(std::string_view path) {
        return std::dynamic_pointer_cast<const T>(Load(path));
    }
    static std::shared_ptr<const Asset> Load(std::string_view path);

    // Every resource in the folder `path` and its subfolders, or the one at
    // `path`, in the order of their paths; "" is the whole folder.
    static std::vector<std::shared_ptr<const Asset>> LoadAll(std::string_view path);
    // Only those of type T.
    template <class T>
    static std::vector<std::shared_ptr<const T>> LoadAll(std::string_view path) {
        std::vector<std::shared_ptr<const T>> found;
        for (auto& asset : LoadAll(path)) {
            if (auto typed = std::dynamic_pointer_cast<const T>(asset)) found.push_back(std::move(typed));
        }
        return found;
    }
};

}  // namespace engine
