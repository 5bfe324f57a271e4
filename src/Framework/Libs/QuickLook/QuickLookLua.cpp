// "QuickLookPreview": the scripts' one document-preview request, made on first use.
#include <optional>

#include "Framework/Libs/QuickLook/QuickLook.h"
#include "Framework/Libs/QuickLook/QuickLookLua.h"

void QuickLookPreview(const std::string& filename, const QuickLook::Action& onClose,
                      const QuickLook::Action& onFailed) {
    static std::optional<QuickLook> quickLook;
    if (!quickLook) quickLook.emplace();
    quickLook->AddFile(filename).StartQuickLook(onClose, onFailed);
}
