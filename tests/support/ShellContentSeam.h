#pragma once

#include "Framework/Lua/ContentSeam.h"
#include "platform/content/ContentSystem.h"

namespace testing_support {

// The Lua core's content seam over a content system alone, for tests and benchmarks
// without the shell's main object: installed while it lives, tracking no progress.
class ShellContentSeam : public OrvexGames::ContentSeam {
public:
    explicit ShellContentSeam(content::ContentSystem& content) : content_(content) { Install(this); }
    ~ShellContentSeam() override { Install(nullptr); }
    ShellContentSeam(const ShellContentSeam&) = delete;
    ShellContentSeam& operator=(const ShellContentSeam&) = delete;

    content::ContentSystem& Content() override { return content_; }

private:
    content::ContentSystem& content_;
};

}  // namespace testing_support
