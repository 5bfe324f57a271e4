/*
 * Keeps one process-wide string that both calls share; it starts empty and is replaced whole.
 */
#include "platform/services/Clipboard.h"

namespace services {

namespace {
std::string& Text() {
    static std::string text;
    return text;
}
}  // namespace

std::string Clipboard::GetText() { return Text(); }

void Clipboard::SetText(const std::string& text) { Text() = text; }

}  // namespace services
