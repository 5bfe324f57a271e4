/*
 * Reads texts from files or URLs, draws weighted random indexes, lists folders and checks names
 * and addresses that users type. The calls do not depend on one another. Text reading turns
 * failures into an empty string, while the folder listings let filesystem errors reach the caller.
 * Both validators go through Matches, which applies the length limit before the pattern.
 */
#include "Framework/Utils/Helpers.h"

#include <chrono>
#include <fstream>
#include <regex>
#include <sstream>

#include "platform/engine/device/Application.h"
#include "platform/engine/frame/Log.h"
#include "platform/engine/frame/Random.h"
#include "platform/http/UrlTextReader.h"

namespace OrvexGames {

namespace {

namespace fs = std::filesystem;

// A built-in file answers at once; a URL that does not is given up.
constexpr std::chrono::seconds kUrlReadTimeout{10};

std::string ReadFile(const std::string& path) {
    std::error_code error;
    if (!fs::exists(path, error)) throw std::runtime_error("Could not find file '" + path + "'.");
    std::ifstream in;
    // Some platforms open a directory as a stream without complaint, so it is left unopened here
    // and ends in the error below.
    if (!fs::is_directory(path, error)) in.open(path, std::ios::binary);
    if (!in.is_open()) throw std::runtime_error("Could not read file '" + path + "'.");
    std::ostringstream text;
    // An empty file sets the fail bit of `text`, which does no harm: str() still gives "".
    text << in.rdbuf();
    if (in.bad()) throw std::runtime_error("Could not read file '" + path + "'.");
    return std::move(text).str();
}

// The whole text must match; regex_match anchors both ends, so the patterns have no anchors.
bool Matches(const std::string& text, const std::regex& pattern) {
    // The length is tested first because common regex_match implementations recurse along the
    // text, and a very long one could exhaust the stack.
    return text.size() <= Helpers::kMaxValidatedLength && std::regex_match(text, pattern);
}

}  // namespace

std::string Helpers::OpenFileSync(const std::string& path) {
    // Android reaches the files packed in the application by URL only, so it never asks.
    std::error_code error;
    if (engine::Application::platform() != engine::RuntimePlatform::Android && !fs::exists(path, error)) return "";
    if (path.find("://") != std::string::npos) {
        http::UrlTextReader::Result read = http::UrlTextReader::Read(path, kUrlReadTimeout);
        if (read.ok) return std::move(read.text);
        engine::Log::Info(read.error);
        return "";
    }
    try {
        return ReadFile(path);
    } catch (const std::exception& failure) {
        engine::Log::Info(failure.what());
        return "";
    }
}

int Helpers::WeightedRandomIndex(const std::vector<float>& weights) {
    if (weights.empty()) return -1;
    float total = 0;
    for (const float weight : weights) total += weight;
    // For weights {1, 3} and a draw of 0.5 the threshold is 2; the running sums are 1 and 4, so
    // index 1 is returned.
    const float threshold = total * engine::Random::value();
    float sum = 0;
    for (std::size_t index = 0; index < weights.size(); ++index) {
        sum += weights[index];
        if (sum >= threshold) return static_cast<int>(index);
    }
    // Reached when no sum meets the threshold, as with a NaN weight.
    return 0;
}

std::vector<std::string> Helpers::GetFiles(const fs::path& path, const std::string& filterExtension) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(path)) {
        if (!entry.is_regular_file()) continue;
        const fs::path& file = entry.path();
        // Looks anywhere in the name, so "a.meta.txt" is left out too.
        if (file.filename().string().find(".meta") != std::string::npos) continue;
        if (!filterExtension.empty() && file.extension().string() != filterExtension) continue;
        // Only the last extension goes: "level.1.json" gives "level.1".
        names.push_back(file.stem().string());
    }
    return names;
}

std::vector<std::string> Helpers::GetFolders(const fs::path& path) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(path)) {
        if (!entry.is_directory()) continue;
        std::string name = entry.path().filename().string();
        if (name.find('.') == std::string::npos) names.push_back(std::move(name));
    }
    return names;
}

void Helpers::GetResourcesListInFolder(std::vector<std::string>& list, const std::string& path) {
    list.clear();
    for (const auto& resource : engine::Resources::LoadAll(path)) list.push_back(resource->name());
}

std::optional<std::vector<fs::directory_entry>> Helpers::GetPrefabsInFolder(const fs::path& folder) {
    // A path to a plain file gives nullopt as well; an empty folder gives an empty list.
    if (!fs::is_directory(folder)) return std::nullopt;
    std::vector<fs::directory_entry> prefabs;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && name.ends_with(".prefab")) prefabs.push_back(entry);
    }
    return prefabs;
}

bool Helpers::IsValidUsername(const std::string& username) {
    static const std::regex pattern("[a-zA-Z][a-zA-Z0-9_-]+");
    return Matches(username, pattern);
}

bool Helpers::IsValidEMail(const std::string& email) {
    // The part before the "@" cannot begin or end with a dot or have two in a row. The domain is
    // either labels ending in two to four letters, or four groups of one to three digits whose
    // range is not checked.
    static const std::regex pattern(
        R"([\w!#$%&'*+\-/=?\^_`{|}~]+(\.[\w!#$%&'*+\-/=?\^_`{|}~]+)*@((([\-\w]+\.)+[a-zA-Z]{2,4})|(([0-9]{1,3}\.){3}[0-9]{1,3})))");
    return Matches(email, pattern);
}

}  // namespace OrvexGames
