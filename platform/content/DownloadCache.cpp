/*
 * Maps each URL to one file name in the cache folder by hashing its text. PathFor does the naming
 * and Has looks for a regular file under that name, so whoever stores a download must write to
 * PathFor's result for Has to find it.
 */
#include "platform/content/DownloadCache.h"

#include <cstdint>
#include <cstdio>
#include <system_error>

namespace content {

namespace {

// 64-bit FNV-1a: stable across runs and builds, which the file names must be.
std::uint64_t Fnv1a(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

}  // namespace

bool DownloadCache::Prepare(std::string& error) const {
    std::error_code failure;
    std::filesystem::create_directories(folder_, failure);
    if (failure) error = "Cannot make the download cache " + folder_.string() + ": " + failure.message();
    return !failure;
}

std::filesystem::path DownloadCache::PathFor(std::string_view url) const {
    char name[17];
    // Zero-padded to 16 hex digits, which with the terminating null fill `name` exactly.
    std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(Fnv1a(url)));
    return folder_ / name;
}

bool DownloadCache::Has(std::string_view url) const {
    // The error_code overload does not throw, so a failed lookup reads as not cached.
    std::error_code ignored;
    return std::filesystem::is_regular_file(PathFor(url), ignored);
}

}  // namespace content
