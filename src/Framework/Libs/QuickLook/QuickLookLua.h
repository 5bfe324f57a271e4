#pragma once

#include <string>

#include "Framework/Libs/QuickLook/QuickLook.h"

// "QuickLookPreview"(file path, on close, on failure): gives the one request
// the file and starts it; both functions are called at once, outside any worker.
void QuickLookPreview(const std::string& filename, const QuickLook::Action& onClose,
                      const QuickLook::Action& onFailed);
