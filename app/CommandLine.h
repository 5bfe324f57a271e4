#pragma once

#include <optional>
#include <string>
#include <vector>

// What the desktop host was asked to do.
struct CommandLine {
    std::string contentDir = "content";
    std::optional<std::string> serverUrl;  // a remote content server instead of the embedded one
    std::optional<long> frames;            // stop after this many frames
    bool fixedStep = false;                // tick without waiting for real time
    std::string platform = "android";
    bool editor = false;
    std::optional<std::string> module;  // Config.GameId: the module the editor runs in place of the first level
    std::optional<std::string> dataDir;
    std::optional<std::string> credentials;  // delivered to the shell once it has started
    std::optional<std::string> answers;      // the JSON file of the platform services' answers
    bool help = false;

    // Throws std::invalid_argument with a message for the user.
    static CommandLine Parse(const std::vector<std::string>& args);
    static std::string Usage();
};
