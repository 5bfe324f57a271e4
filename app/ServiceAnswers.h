#pragma once

#include <filesystem>
#include <span>

#include <nlohmann/json_fwd.hpp>

// The scripted answers of the platform's services on the desktop: a JSON file
// with one object, a section per service, each read by that service's reader
// into the live engine's stand-in, for example
//     { "picker": { "permission": "ShouldAsk", "pick": "/home/me/report.pdf" },
//       "share": { "result": "NotShared" } }
// A service joins with a reader (ServiceAnswerReaders.h) and a row of Sections().
class ServiceAnswers {
public:
    using Reader = void (*)(const nlohmann::json& section);
    struct Section {
        const char* name;
        Reader read;
    };
    static std::span<const Section> Sections();

    // Reads the file and hands each section to its reader; an unreadable file,
    // an unknown section or a wrong field throws std::runtime_error naming the
    // file and what is wrong.
    static void Apply(const std::filesystem::path& file);
};
