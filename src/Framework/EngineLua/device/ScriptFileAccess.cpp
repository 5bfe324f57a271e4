/*
 * Decides whether a path from a script may be used. The path is resolved first and compared with
 * the allowed folders afterwards, and callers get back the resolved form, so what they open is
 * what was checked.
 */
#include "Framework/EngineLua/device/ScriptFileAccess.h"

#include <system_error>

#include "platform/engine/device/Application.h"
#include "platform/lua/ScriptError.h"

namespace OrvexGames {

namespace fs = std::filesystem;

namespace {

// Symbolic links resolved as far as the path exists, the rest normalised.
fs::path Resolved(const fs::path& path) {
    // A failure comes back as an empty path, which IsInside refuses.
    std::error_code error;
    fs::path resolved = fs::weakly_canonical(fs::absolute(path, error), error);
    return error ? fs::path() : resolved;
}

// A folder that is not set holds nothing.
bool IsInside(const fs::path& resolved, const std::string& folder) {
    if (resolved.empty() || folder.empty()) return false;
    const fs::path root = Resolved(folder);
    if (root.empty()) return false;
    auto at = resolved.begin();
    // Compares whole path parts, not text: "/data/app" holds "/data/app/x" but not "/data/app2/x",
    // as "app2" differs from "app". The folder itself counts as inside.
    for (const fs::path& part : root) {
        if (part.empty()) continue;  // after a trailing separator
        if (at == resolved.end() || *at != part) return false;
        ++at;
    }
    return true;
}

bool IsInDataFolder(const fs::path& resolved) {
    return IsInside(resolved, engine::Application::persistentDataPath()) ||
           IsInside(resolved, engine::Application::temporaryCachePath());
}

}  // namespace

fs::path ScriptFileAccess::ToRead(const std::string& path) {
    const fs::path resolved = Resolved(path);
    if (IsInDataFolder(resolved) || IsInside(resolved, engine::Application::dataPath())) return resolved;
    throw lua::ScriptError("Path outside the application's folders: " + path);
}

fs::path ScriptFileAccess::ToWrite(const std::string& path) {
    // ToRead has already refused paths outside all three folders, so what fails below lies in the
    // application's content.
    const fs::path resolved = ToRead(path);
    if (IsInDataFolder(resolved)) return resolved;
    throw lua::ScriptError("Path in the application's read-only content: " + path);
}

}  // namespace OrvexGames
