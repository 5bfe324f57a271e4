/*
 * Turns the program's arguments into a CommandLine and holds the usage text. Parse goes through
 * the arguments once, left to right, over the struct's defaults; an option with a value also
 * consumes the next argument, and a repeated option keeps its last value. An argument without a
 * leading dash is the content folder. The number of frames is checked here, while a platform name
 * or a path is taken as given for the host to judge.
 */
#include "app/CommandLine.h"

#include <stdexcept>

CommandLine CommandLine::Parse(const std::vector<std::string>& args) {
    CommandLine line;
    bool contentDirGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Moves i onto the value, so the loop does not read it again as an option: "--data-dir -x"
        // takes "-x" as the folder.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw std::invalid_argument(arg + " needs a value");
            return args[++i];
        };
        if (arg == "--help" || arg == "-h") {
            // Parsing goes on, so a wrong argument after --help still throws.
            line.help = true;
        } else if (arg == "--frames") {
            const std::string& text = value();
            std::size_t used = 0;
            long frames = -1;
            try {
                frames = std::stol(text, &used);
            } catch (const std::exception&) {
            }
            // stol stops at the first character that is no digit: "12x" gives used = 2 against a
            // size of 3 and is refused. When stol throws, as on an empty text, frames is still -1
            // and ends in the same error.
            if (used != text.size() || frames < 0) throw std::invalid_argument("--frames needs a whole number");
            line.frames = frames;
        } else if (arg == "--fixed-step") {
            line.fixedStep = true;
        } else if (arg == "--server") {
            line.serverUrl = value();
        } else if (arg == "--platform") {
            line.platform = value();
        } else if (arg == "--editor") {
            line.editor = true;
        } else if (arg == "--module") {
            line.module = value();
        } else if (arg == "--data-dir") {
            line.dataDir = value();
        } else if (arg == "--credentials") {
            line.credentials = value();
        } else if (arg == "--answers") {
            line.answers = value();
        } else if (!arg.empty() && arg[0] == '-') {
            throw std::invalid_argument("unknown option " + arg);
        } else if (!contentDirGiven) {
            line.contentDir = arg;
            contentDirGiven = true;
        } else {
            throw std::invalid_argument("more than one content folder: " + arg);
        }
    }
    return line;
}

std::string CommandLine::Usage() {
    return "usage: native-shell [CONTENT_DIR] [options]\n"
           "Runs the shell headless on a content folder (default: content).\n"
           "  --frames N          stop after N frames\n"
           "  --fixed-step        tick frames back to back with a fixed 1/60 s step\n"
           "  --server URL        use a remote content server instead of CONTENT_DIR/server\n"
           "  --platform NAME     emulated device: android (default), ios, windows, webgl, linux\n"
           "  --editor            run as inside the engine's editor\n"
           "  --module ID         the module the editor runs in place of the first level\n"
           "  --data-dir DIR      the device's data folders (default: a temporary folder)\n"
           "  --credentials TEXT  deliver credentials from the host once the shell runs\n"
           "  --answers FILE      the platform services' answers, a JSON file (see README)\n"
           "  --help              show this text\n";
}
