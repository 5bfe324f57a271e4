#pragma once

#include <string>

namespace services {

// The device's clipboard; headless, it keeps the text in memory.
class Clipboard {
public:
    static std::string GetText();
    static void SetText(const std::string& text);
};

}  // namespace services
