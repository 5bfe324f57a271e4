#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/resources/Resources.h"

namespace OrvexGames {

// Helpers for files, resources, random choices and the texts users type.
class Helpers {
public:
    // The longest text the validators look at; longer ones are invalid.
    static constexpr std::size_t kMaxValidatedLength = 1024;

    // The whole text of a file, or "" when it cannot be read (logged as a plain
    // line, except for a missing file outside Android). A path with "://" is
    // read as a URL, waiting for it here for at most 10 s.
    static std::string OpenFileSync(const std::string& path);

    // An index drawn with a chance proportional to its weight; -1 for no weights.
    static int WeightedRandomIndex(const std::vector<float>& weights);

    // The names, without extension, of the files directly in the folder, but
    // ".meta" files; with a filter ("" for none) only those with that extension
    // (".json"). Throws std::filesystem::filesystem_error for a folder that
    // cannot be listed.
    static std::vector<std::string> GetFiles(const std::filesystem::path& path, const std::string& filterExtension);
    // The names of the folders directly in the folder, but those with a "." in
    // their name. Throws as GetFiles does.
    static std::vector<std::string> GetFolders(const std::filesystem::path& path);

    // Fills `list` with the names of the built-in resources at `path` (of type T
    // in the typed form).
    static void GetResourcesListInFolder(std::vector<std::string>& list, const std::string& path);
    template <class T>
    static void GetResourcesListInFolder(std::vector<std::string>& list, const std::string& path) {
        list.clear();
        for (const auto& resource : engine::Resources::LoadAll<T>(path)) list.push_back(resource->name());
    }

    // The "*.prefab" files directly in the folder; nothing when it does not exist.
    static std::optional<std::vector<std::filesystem::directory_entry>> GetPrefabsInFolder(
        const std::filesystem::path& folder);

    // A letter, then at least one letter, digit, "-" or "_".
    static bool IsValidUsername(const std::string& username);
    static bool IsValidEMail(const std::string& email);
};

}  // namespace OrvexGames
