#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace testing_support {

// A new, empty folder under the system's temporary folder, removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // Writes a file at a path relative to the folder, making its folders; returns its path.
    std::filesystem::path Write(const std::filesystem::path& relative, std::string_view content) const;
    // The whole content of a file at a path relative to the folder; "" when there is none.
    std::string Read(const std::filesystem::path& relative) const;

private:
    std::filesystem::path path_;
};

}  // namespace testing_support
