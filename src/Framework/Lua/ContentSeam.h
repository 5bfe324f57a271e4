#pragma once

#include <memory>
#include <string_view>

#include "platform/content/ContentSystem.h"

namespace OrvexGames {

// How the Lua core and the subsystems reach the shell's content, its HTTP
// client and its progress tracking without knowing the shell: the
// shell's main object installs itself at start-up, and the script loader asks
// the installed seam.
class ContentSeam {
public:
    virtual ~ContentSeam() = default;

    // The content system the shell loads from (texts, templates, scenes, sprites,
    // instances, mixers and sound lists), with the HTTP client that web requests share;
    // throws when there is none.
    virtual content::ContentSystem& Content() = 0;
    // Whether a loaded catalog lists the key.
    virtual bool IsAssetProvided(std::string_view key) { return Content().HasKey(key); }
    // Hands an asynchronous content operation to whoever tracks the loading progress;
    // by default nobody does.
    virtual void RegisterPendingDownload(const std::shared_ptr<content::Operation>&) {}
    // Brackets a web request for whoever tracks the loading progress: the handle to end it with.
    virtual int TrackPendingRequest() { return 0; }
    virtual void EndPendingRequest(int) {}

    // Null takes the installed one out.
    static void Install(ContentSeam* seam);
    // Throws std::logic_error when none is installed.
    static ContentSeam& Installed();
};

}  // namespace OrvexGames
