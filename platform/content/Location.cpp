/*
 * Turns addresses into file or web locations. FromAddress classifies a catalog's address, and
 * Resolve uses that source to choose between URL rules and folder rules for an entry's file. Both
 * work on text alone, without touching the disk or the network.
 */
#include "platform/content/Location.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <vector>

namespace content {

namespace {

constexpr std::string_view kFileScheme = "file://";

bool HasScheme(std::string_view reference) {
    const auto colon = reference.find(':');
    if (colon == 0 || colon == std::string_view::npos || !std::isalpha(static_cast<unsigned char>(reference[0]))) {
        return false;
    }
    // A character such as '/' before the colon rules a scheme out, so "img/a:b.png" stays
    // relative.
    for (const char c : reference.substr(0, colon)) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return false;
    }
    return true;
}

// Collapses "." and ".." segments of an absolute URL path; ".." never climbs above the root.
std::string RemoveDotSegments(std::string_view path) {
    std::vector<std::string_view> kept;
    bool endsInFolder = false;
    // Starts after the leading slash. The `<=` lets a trailing slash yield a last empty segment,
    // so "/a/" keeps its slash.
    for (std::size_t start = 1; start <= path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view segment = path.substr(start, end - start);
        endsInFolder = segment == "." || segment == "..";
        if (segment == "..") {
            if (!kept.empty()) kept.pop_back();
        } else if (segment != ".") {
            kept.push_back(segment);
        }
        start = end + 1;
    }
    std::string result;
    for (const auto segment : kept) result.append("/").append(segment);
    // A path ending in a dot segment names a folder: "/a/b/.." gives "/a/".
    if (endsInFolder || result.empty()) result.push_back('/');
    return result;
}

std::optional<Location> ResolveUrl(std::string_view base, std::string_view reference) {
    if (HasScheme(reference)) return Location{Location::Source::Web, std::string(reference)};
    const std::size_t schemeEnd = base.find("://") + 3;
    if (reference.starts_with("//")) {
        return Location{Location::Source::Web, std::string(base.substr(0, schemeEnd - 2)).append(reference)};
    }
    // The host ends at the first of these characters, or at the end of the base when it has no
    // path.
    const std::size_t pathStart = std::min(base.find_first_of("/?#", schemeEnd), base.size());
    const std::string_view origin = base.substr(0, pathStart);
    std::string_view basePath = base.substr(pathStart);
    // Drops the base's query first, so that a slash inside it cannot be taken for the last folder
    // below.
    basePath = basePath.substr(0, basePath.find_first_of("?#"));
    if (basePath.empty()) basePath = "/";

    // The suffix is set aside so that dots and slashes in a query or fragment are not collapsed as
    // path segments.
    const std::size_t suffixStart = std::min(reference.find_first_of("?#"), reference.size());
    const std::string_view referencePath = reference.substr(0, suffixStart);
    std::string merged;
    if (referencePath.empty()) {
        merged = basePath;
    } else if (referencePath.starts_with('/')) {
        merged = referencePath;
    } else {
        // Replaces what follows the last slash: "/content/main.json" with "img/a.png" gives
        // "/content/img/a.png".
        merged = std::string(basePath.substr(0, basePath.rfind('/') + 1)).append(referencePath);
    }
    return Location{Location::Source::Web,
                    std::string(origin) + RemoveDotSegments(merged) + std::string(reference.substr(suffixStart))};
}

std::optional<Location> ResolveInFolder(const std::string& catalogPath, std::string_view relative) {
    const std::filesystem::path path(relative);
    // Joining a rooted path with `/` could discard the catalog's folder, so it is refused here.
    if (relative.empty() || path.has_root_path()) return std::nullopt;
    const std::filesystem::path normal = path.lexically_normal();
    // After normalizing, a relative path that climbs out has ".." in front: "a/../../b" becomes
    // "../b" and is refused, while "a/../b" becomes "b". A path that comes to "." names the folder
    // itself, not a file.
    if (normal.empty() || normal == "." || *normal.begin() == "..") return std::nullopt;
    return Location{Location::Source::File, (std::filesystem::path(catalogPath).parent_path() / normal).string()};
}

}  // namespace

std::optional<Location> Location::FromAddress(std::string_view address) {
    if (address.starts_with("http://") || address.starts_with("https://")) {
        return Location{Source::Web, std::string(address)};
    }
    if (address.starts_with(kFileScheme)) {
        const std::string_view path = address.substr(kFileScheme.size());
        if (!path.starts_with('/')) return std::nullopt;
        return Location{Source::File, std::string(path)};
    }
    // Looks for "://" and not a bare colon, so a file name containing a colon still counts as a
    // plain path.
    if (address.empty() || address.find("://") != std::string_view::npos) return std::nullopt;
    return Location{Source::File, std::string(address)};
}

std::optional<Location> Location::Resolve(std::string_view relative) const {
    return source == Source::Web ? ResolveUrl(address, relative) : ResolveInFolder(address, relative);
}

}  // namespace content
