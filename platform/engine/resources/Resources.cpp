/*
 * Maps resource paths to text files under the current folder and keeps what it reads. Load and
 * LoadAll both normalise the path through Inside, find files on disk and hand them to Read, which
 * stores each asset under its resource path. A later request for that path gets the same object
 * until SetFolder empties the store. The folder and the store are shared through State().
 */
#include "platform/engine/resources/Resources.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>

#include "platform/engine/frame/detail/EngineState.h"
#include "platform/engine/resources/TextAsset.h"
#include "platform/engine/resources/detail/ResourcesState.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

detail::ResourcesState& State() { return detail::Service<detail::ResourcesState>(); }

constexpr std::array<std::string_view, 10> kTextExtensions = {".txt", ".json", ".bytes", ".csv", ".xml",
                                                              ".html", ".htm", ".yaml", ".md", ".fnt"};

bool IsText(const fs::path& file) {
    // The extension includes its dot and is compared with case, so "a.TXT" is not text.
    const std::string extension = file.extension().string();
    return std::find(kTextExtensions.begin(), kTextExtensions.end(), extension) != kTextExtensions.end();
}

// The resource path of a file under the folder: relative, "/" between parts, no extension.
std::string PathOf(const fs::path& file, const fs::path& root) {
    return file.lexically_relative(root).replace_extension().generic_string();
}

// The folder's own part of `path`, or nothing when it leaves the folder.
bool Inside(std::string_view path, fs::path& relative) {
    // Normalising first exposes a path that climbs out: "a/../b" becomes "b" and passes,
    // "a/../../b" becomes "../b" and is refused. An empty path passes and means the folder itself.
    relative = fs::path(path).lexically_normal();
    if (relative.is_absolute() || relative.has_root_name()) return false;
    return relative.empty() || *relative.begin() != "..";
}

// The resource at `path`, read from `file` unless it was read before.
std::shared_ptr<const Asset> Read(const fs::path& file, const std::string& path) {
    auto& loaded = State().loaded;
    if (const auto found = loaded.find(path); found != loaded.end()) return found->second;
    // Binary mode keeps line endings as they are. A file that cannot be opened is not stored, so
    // the next request tries again.
    std::ifstream in(file, std::ios::binary);
    if (!in) return nullptr;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    auto asset = std::make_shared<const TextAsset>(file.stem().string(), std::move(bytes).str());
    loaded.emplace(path, asset);
    return asset;
}

// The text file for a resource path: the first of the folder's files with that path.
std::shared_ptr<const Asset> Find(const fs::path& relative) {
    const detail::ResourcesState& state = State();
    const std::string path = relative.generic_string();
    // Looked up before touching the disk: a resource once read is still found if its file has
    // gone.
    if (const auto found = state.loaded.find(path); found != state.loaded.end()) return found->second;
    const fs::path parent = (fs::path(state.folder) / relative).parent_path();
    const std::string stem = relative.filename().string();
    std::error_code error;
    std::vector<fs::path> candidates;
    // With the error code, a missing parent folder gives an empty loop instead of an exception.
    for (const auto& entry : fs::directory_iterator(parent, error)) {
        if (entry.is_regular_file(error) && entry.path().stem() == stem && IsText(entry.path())) {
            candidates.push_back(entry.path());
        }
    }
    if (candidates.empty()) return nullptr;
    // Directory order is unspecified, so sorting fixes the choice: a.json is taken before a.txt,
    // the same pick as in LoadAll.
    std::sort(candidates.begin(), candidates.end());
    return Read(candidates.front(), path);
}

}  // namespace

const std::string& Resources::folder() { return State().folder; }

void Resources::SetFolder(std::string folder) {
    detail::ResourcesState& state = State();
    state.folder = std::move(folder);
    // Keys are relative to the folder, so old entries would answer for the new one. Assets that
    // callers still hold stay alive.
    state.loaded.clear();
}

std::shared_ptr<const Asset> Resources::Load(std::string_view path) {
    fs::path relative;
    if (State().folder.empty() || !Inside(path, relative) || relative.empty()) return nullptr;
    return Find(relative);
}

std::vector<std::shared_ptr<const Asset>> Resources::LoadAll(std::string_view path) {
    fs::path relative;
    const std::string& root = State().folder;
    if (root.empty() || !Inside(path, relative)) return {};
    const fs::path folder = fs::path(root) / relative;
    std::error_code error;
    // A folder wins over a file with the same path; only when there is no such folder is the path
    // tried as a single resource.
    if (!fs::is_directory(folder, error)) {
        auto single = relative.empty() ? nullptr : Find(relative);
        return single ? std::vector<std::shared_ptr<const Asset>>{std::move(single)}
                      : std::vector<std::shared_ptr<const Asset>>{};
    }
    std::vector<std::pair<std::string, fs::path>> files;
    for (auto it = fs::recursive_directory_iterator(folder, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error)) {
        // Paths are taken relative to the root, not to the folder asked for, so they match the
        // keys that Load uses.
        if (it->is_regular_file(error) && IsText(it->path())) files.emplace_back(PathOf(it->path(), root), it->path());
    }
    // By path; of two files with one path (a.txt, a.json) the first in name order is the resource.
    std::sort(files.begin(), files.end());
    std::vector<std::shared_ptr<const Asset>> assets;
    for (std::size_t index = 0; index < files.size(); ++index) {
        const auto& [resourcePath, file] = files[index];
        if (index > 0 && files[index - 1].first == resourcePath) continue;
        if (auto asset = Read(file, resourcePath)) assets.push_back(std::move(asset));
    }
    return assets;
}

}  // namespace engine
