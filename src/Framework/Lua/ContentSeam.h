#pragma once

#include <memory>
#include <string>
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

    // The text asset at the address; throws when there is no content to load from.
    virtual std::shared_ptr<content::TextOperation> LoadText(const std::string& address) = 0;
    // The template asset at the address; throws when there is no content to load from.
    virtual std::shared_ptr<content::TemplateOperation> LoadTemplate(const std::string& address) = 0;
    // The content system itself, for the script functions that load scenes, sprites and
    // instances; throws when there is none.
    virtual content::ContentSystem& Content() = 0;
    // The mixer and the sound list at the address; throw the same way.
    virtual std::shared_ptr<content::MixerOperation> LoadMixer(const std::string& address) = 0;
    virtual std::shared_ptr<content::SoundListOperation> LoadSoundList(const std::string& address) = 0;
    // Whether a loaded catalog lists the key.
    virtual bool IsAssetProvided(std::string_view key) = 0;
    // Hands an asynchronous content operation to whoever tracks the loading progress.
    virtual void RegisterPendingDownload(const std::shared_ptr<content::Operation>& operation) = 0;
    // Brackets a web request for whoever tracks the loading progress: the handle to end it with.
    virtual int TrackPendingRequest() = 0;
    virtual void EndPendingRequest(int handle) = 0;
    // The HTTP client of the content, which web requests share.
    virtual http::HttpClient& Http() = 0;

    // Null takes the installed one out.
    static void Install(ContentSeam* seam);
    // Throws std::logic_error when none is installed.
    static ContentSeam& Installed();
};

}  // namespace OrvexGames
