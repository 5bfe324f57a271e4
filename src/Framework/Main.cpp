#include "Framework/Main.h"

#include <stdexcept>

#include "platform/content/ContentSystem.h"

content::ContentSystem* Main::contentSystem_ = nullptr;

content::ContentSystem& Main::ContentSystem() {
    if (contentSystem_ == nullptr) throw std::logic_error("the shell has no content system");
    return *contentSystem_;
}

bool Main::IsAssetProvided(std::string_view key) { return contentSystem_ != nullptr && contentSystem_->HasKey(key); }

void Main::RegisterPendingDownload(const std::shared_ptr<content::Operation>& operation) {
    // The loading-progress tracker takes these once the shell's start-up creates it.
    (void)operation;
}
