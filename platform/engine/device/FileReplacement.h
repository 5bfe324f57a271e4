#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <system_error>

namespace engine {

// Replaces a file whole: what is written goes first to a temporary file beside the
// target, its path the target's with a suffix, which is then renamed over the target. A
// reader never sees half a file, a failed write leaves the old one, and the temporary
// file does not outlive a failure. The caller words the failure.
class FileReplacement {
public:
    enum class Step { Write, Rename };
    struct Failure {
        Step step;
        // The system's reason; io_error for a stream that failed without one.
        std::error_code reason;
        // The temporary file's path (removed again).
        std::filesystem::path temporary;
    };
    // Fills the temporary file at the path it is given; the error when it could not.
    using Writer = std::function<std::error_code(const std::filesystem::path& temporary)>;

    // Nothing when the target now holds `bytes`.
    static std::optional<Failure> Write(const std::filesystem::path& target, std::string_view suffix,
                                        std::string_view bytes);
    // Nothing when `write` filled the temporary file and it took the target's place. What
    // `write` throws passes on, the temporary file removed.
    static std::optional<Failure> Write(const std::filesystem::path& target, std::string_view suffix,
                                        const Writer& write);
};

}  // namespace engine
