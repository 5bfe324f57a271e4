#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace content {

// The folder that keeps downloaded dependencies, one file per URL.
class DownloadCache {
public:
    explicit DownloadCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

    const std::filesystem::path& Folder() const { return folder_; }
    // Makes the folder; false, with `error` set, when it cannot be made.
    bool Prepare(std::string& error) const;
    // Where the download of `url` is kept. The name is a hash of the URL, so no URL can
    // choose a path outside the folder.
    std::filesystem::path PathFor(std::string_view url) const;
    bool Has(std::string_view url) const;

private:
    std::filesystem::path folder_;
};

}  // namespace content
