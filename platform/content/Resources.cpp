/*
 * Reads files of the Resources folder in one blocking step and decodes them as templates or JSON.
 * Both loaders go through ReadResource, whose empty result covers a refused path as well as a file
 * that cannot be opened, and is passed on without a log entry. Text that was read but does not
 * parse is logged.
 */
#include "platform/content/Resources.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/engine/device/Application.h"
#include "platform/engine/frame/Log.h"

namespace content {

namespace {

// The file's text, for a path that stays inside the resources folder.
std::optional<std::string> ReadResource(const std::string& path, const char* extension) {
    if (path.empty()) return std::nullopt;
    const std::filesystem::path folder = std::filesystem::path(engine::Application::dataPath()) / "Resources";
    const std::filesystem::path file = (folder / (path + extension)).lexically_normal();
    const auto inside = file.lexically_relative(folder.lexically_normal());
    // "../save" normalizes to a file beside the folder, whose relative path begins with "..", so
    // it is refused; "a/../b" becomes plain "b" plus the extension and passes.
    if (inside.empty() || *inside.begin() == "..") return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

std::shared_ptr<const Template> Resources::LoadTemplate(const std::string& path) {
    auto text = ReadResource(path, ".prefab");
    if (!text) return nullptr;
    std::string error;
    auto loaded = Template::Decode(std::move(*text), error);
    if (!loaded) engine::Log::Error("Resource " + path + ": " + error);
    return loaded;
}

std::optional<nlohmann::json> Resources::LoadData(const std::string& path) {
    auto text = ReadResource(path, ".asset");
    if (!text) return std::nullopt;
    // The false turns exceptions off, so bad text comes back as a discarded value.
    auto parsed = nlohmann::json::parse(*text, nullptr, false);
    if (parsed.is_discarded()) {
        engine::Log::Error("Resource " + path + ": not JSON");
        return std::nullopt;
    }
    return parsed;
}

}  // namespace content
