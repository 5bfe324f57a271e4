// The clipboard plugin's get and set, as scripts call them.
#include "Framework/EngineLua/services/ServicesLua.h"
#include "platform/services/Clipboard.h"

namespace services {

std::string GetClipboardText() { return Clipboard::GetText(); }

void SetClipboardText(const std::string& text) { Clipboard::SetText(text); }

}  // namespace services
