#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"

namespace content {
class ContentSystem;
class Operation;
}  // namespace content

// The shell's single engine component: it starts the shell and runs its main loop.
class Main : public engine::Component {
public:
    // The content-catalog system the shell loads from; set by the host.
    static void SetContentSystem(content::ContentSystem* system) { contentSystem_ = system; }
    static content::ContentSystem& ContentSystem();

    // Whether a loaded catalog lists `key`.
    static bool IsAssetProvided(std::string_view key);
    // Hands an asynchronous asset operation to the loading-progress tracker.
    static void RegisterPendingDownload(const std::shared_ptr<content::Operation>& operation);

private:
    static content::ContentSystem* contentSystem_;
};
