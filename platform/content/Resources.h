#pragma once

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/content/Template.h"

namespace content {

// The resources built into the application: files under "Resources" in the
// application's data folder, loaded at once by a path without extension
// (docs/resources.md). A template is "<path>.prefab", a data asset "<path>.asset".
class Resources {
public:
    // Null when there is no such template or it does not parse (logged).
    static std::shared_ptr<const Template> LoadTemplate(const std::string& path);
    // Nothing when there is no such data asset or it is not JSON (logged).
    static std::optional<nlohmann::json> LoadData(const std::string& path);
};

}  // namespace content
