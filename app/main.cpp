/*
 * Parses the arguments and runs the desktop host, whose return value becomes the exit code; a
 * parse that throws exits with 2 and prints the usage to stderr, an exception from the host exits
 * with 1.
 */
#include <cstdio>
#include <exception>

#include "app/CommandLine.h"
#include "app/DesktopHost.h"

int main(int argc, char** argv) {
    CommandLine commandLine;
    try {
        commandLine = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n%s", error.what(), CommandLine::Usage().c_str());
        return 2;
    }
    if (commandLine.help) {
        std::fputs(CommandLine::Usage().c_str(), stdout);
        return 0;
    }
    try {
        return DesktopHost(std::move(commandLine)).Run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "native-shell: %s\n", error.what());
        return 1;
    }
}
