#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/LogCapture.h"

namespace testing_support {

// The shell's one Lua state, fresh for each test, with the log captured.
class ShellLua : public ::testing::Test {
protected:
    ShellLua();
    ~ShellLua() override;

    // Runs a chunk in the global environment; returns its first result as text.
    std::string Run(const std::string& code, const std::string& chunk = "test");
    // The message of the script error that `action` (or the chunk) raises; "no error" when none.
    static std::string ErrorOf(const std::function<void()>& action);
    std::string ErrorOf(const std::string& code);
    // Runs one of the bundled content's boot scripts, "boot/<name>.lua".
    void RunBootScript(const std::string& name);

    LogCapture log;
};

// The text of a file of the source tree.
std::string ReadSourceFile(const std::string& relativePath);

}  // namespace testing_support
