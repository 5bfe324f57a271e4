#pragma once

#include <memory>
#include <string>

#include "Framework/Graphics/TexturedQuad.h"
#include "platform/engine/scene/Handle.h"
#include "platform/engine/video/VideoPlayer.h"
#include "platform/lua/Ref.h"

namespace OrvexGames {
class TimerTask;
}

namespace orvex::Framework::Graphics {

// A UI graphic showing a looping video that the object's video player plays
// from a URL; its placeholder shows until the video is prepared. A video that
// fails is started again after a pause that doubles with each failure in a row.
class UrlVideo final : public TexturedQuad {
public:
    static constexpr const char* kLuaName = "orvex.Framework.Graphics.UrlVideo";
    static constexpr float kFirstRestartDelay = 1;
    static constexpr float kLongestRestartDelay = 30;

    std::string_view kindName() const noexcept override { return "UrlVideo"; }

    // Run in a new worker with this component once per preparation of the video.
    lua::Ref VideoLoaded;

    void SetVideoUrl(const std::string& url);
    const std::string& url() const noexcept { return url_; }
    // The delay of the next restart after a failure.
    float restartDelay() const noexcept { return restartDelay_; }

    void OnDestroy() override;

    // The Lua type as the global `key`, and the component as a kind of templates.
    static void Publish(const char* key);

protected:
    std::shared_ptr<engine::Texture> ShownTexture() const override;

private:
    void Listen(engine::VideoPlayer& player);
    void OnError(engine::VideoPlayer& player);
    void OnPrepared();
    void CancelRestart();

    std::string url_;
    engine::Handle<engine::VideoPlayer> videoPlayer_;
    std::shared_ptr<OrvexGames::TimerTask> restart_;
    float restartDelay_ = kFirstRestartDelay;
};

void DescribeLuaType(lua::Class<UrlVideo>& type);

}  // namespace orvex::Framework::Graphics
