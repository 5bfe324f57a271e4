#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Framework/Lua/ContentSeam.h"
#include "platform/content/ContentSystem.h"

namespace testing_support {

// The Lua core's content seam over a content system alone, for tests without
// the shell's main object: installed while it lives, tracking no progress.
class ShellContentSeam final : public OrvexGames::ContentSeam {
public:
    explicit ShellContentSeam(content::ContentSystem& content);
    ~ShellContentSeam() override;
    ShellContentSeam(const ShellContentSeam&) = delete;
    ShellContentSeam& operator=(const ShellContentSeam&) = delete;

    std::shared_ptr<content::TextOperation> LoadText(const std::string& address) override;
    std::shared_ptr<content::TemplateOperation> LoadTemplate(const std::string& address) override;
    std::shared_ptr<content::MixerOperation> LoadMixer(const std::string& address) override;
    std::shared_ptr<content::SoundListOperation> LoadSoundList(const std::string& address) override;
    bool IsAssetProvided(std::string_view key) override;
    content::ContentSystem& Content() override { return content_; }
    void RegisterPendingDownload(const std::shared_ptr<content::Operation>&) override {}
    int TrackPendingRequest() override { return 0; }
    void EndPendingRequest(int) override {}
    http::HttpClient& Http() override { return content_.Http(); }

private:
    content::ContentSystem& content_;
};

}  // namespace testing_support
