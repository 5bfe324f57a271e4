/*
 * Replaces a file by writing a temporary one beside it and renaming that over the target, so a
 * failed write leaves the target as it was. The overload taking bytes wraps them in a writer and
 * passes it to the general one.
 */
#include "platform/engine/device/FileReplacement.h"

#include <fstream>

namespace engine {

namespace fs = std::filesystem;

std::optional<FileReplacement::Failure> FileReplacement::Write(const fs::path& target, std::string_view suffix,
                                                               std::string_view bytes) {
    return Write(target, suffix, [bytes](const fs::path& temporary) {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        // Closing first flushes the buffer, so the stream's state covers that last write as well.
        return out ? std::error_code() : std::make_error_code(std::errc::io_error);
    });
}

std::optional<FileReplacement::Failure> FileReplacement::Write(const fs::path& target, std::string_view suffix,
                                                               const Writer& write) {
    fs::path temporary = target;
    // Appends without a separator: "save.json" and ".tmp" give "save.json.tmp".
    temporary += suffix;
    std::error_code ignored;
    std::error_code error;
    try {
        error = write(temporary);
    } catch (...) {
        fs::remove(temporary, ignored);
        throw;
    }
    if (error) {
        // Cleanup reports into `ignored`, so the error being returned is not overwritten.
        fs::remove(temporary, ignored);
        return Failure{Step::Write, error, temporary};
    }
    fs::rename(temporary, target, error);
    if (error) {
        fs::remove(temporary, ignored);
        return Failure{Step::Rename, error, temporary};
    }
    return std::nullopt;
}

}  // namespace engine
