#pragma once

#include "app/CommandLine.h"

// Runs the shell headless as the phone would: one engine, its HTTP client and
// content system, the shell's main object, the frame loop. Returns the exit
// code: 0 when the start-up reached its last step.
class DesktopHost {
public:
    explicit DesktopHost(CommandLine commandLine) : commandLine_(std::move(commandLine)) {}
    int Run();

private:
    CommandLine commandLine_;
};
