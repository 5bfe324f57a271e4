/*
 * Plays a looping video from a URL through the engine's video player and keeps retrying when it
 * fails. SetVideoUrl binds a player and starts it; from then on the player's events drive the
 * component. An error stops the player and schedules one restart with a growing delay, while a
 * finished preparation resets the delay and tells the script. The restart timer and the delay are
 * shared by these paths, so a new URL or destruction clears the timer first.
 */
#include "Framework/Graphics/UrlVideo.h"

#include <algorithm>

#include "Framework/Lua/LuaMap.h"
#include "Framework/Utils/Timer.h"
#include "Framework/Utils/TimerTask.h"
#include "platform/engine/scene/GameObject.h"

namespace orvex::Framework::Graphics {

void UrlVideo::SetVideoUrl(const std::string& url) {
    if (url == url_) return;
    url_ = url;
    engine::VideoPlayer* player = gameObject()->GetComponent<engine::VideoPlayer>();
    if (player == nullptr) player = gameObject()->AddComponent<engine::VideoPlayer>();
    if (videoPlayer_.Get() != player) Listen(*player);
    // A restart still pending from the previous URL would otherwise call Play on the new one.
    CancelRestart();
    restartDelay_ = kFirstRestartDelay;
    player->SetSource(engine::VideoSource::Url);
    player->SetUrl(url);
    player->SetRenderMode(engine::VideoRenderMode::RenderTexture);
    player->SetLooping(true);
    player->Play();
}

// Once per player, so that rebinding adds no second restart or second call.
void UrlVideo::Listen(engine::VideoPlayer& player) {
    videoPlayer_ = &player;
    // The listeners hold a handle instead of `this`, and they ignore events from a player that is
    // no longer the bound one.
    const engine::Handle<UrlVideo> self(this);
    player.errorReceived().AddListener([self](engine::VideoPlayer* failed, const std::string&) {
        UrlVideo* video = self.Get();
        if (video != nullptr && failed == video->videoPlayer_.Get()) video->OnError(*failed);
    });
    player.prepareCompleted().AddListener([self](engine::VideoPlayer* prepared) {
        UrlVideo* video = self.Get();
        if (video != nullptr && prepared == video->videoPlayer_.Get()) video->OnPrepared();
    });
}

void UrlVideo::OnError(engine::VideoPlayer& player) {
    player.Stop();
    // Further errors during the pause neither add a timer nor double the delay again.
    if (restart_) return;
    const engine::Handle<UrlVideo> self(this);
    restart_ = OrvexGames::Timer::Wait(restartDelay_, [self] {
        UrlVideo* video = self.Get();
        if (video == nullptr) return;
        // Cleared before Play, so that the next failure finds no pending restart and can schedule
        // one.
        video->restart_.reset();
        if (engine::VideoPlayer* restarted = video->videoPlayer_.Get()) restarted->Play();
    });
    // Failures in a row wait 1, 2, 4, 8, 16 and then 30 seconds, as 32 is capped.
    restartDelay_ = std::min(restartDelay_ * 2, kLongestRestartDelay);
}

void UrlVideo::OnPrepared() {
    restartDelay_ = kFirstRestartDelay;
    if (VideoLoaded) OrvexGames::LuaMap::RunLuaCallbackInWorker(VideoLoaded, this);
    SetMaterialDirty();
}

void UrlVideo::CancelRestart() {
    if (restart_) restart_->Stop();
    restart_.reset();
}

void UrlVideo::OnDestroy() { CancelRestart(); }

std::shared_ptr<engine::Texture> UrlVideo::ShownTexture() const {
    const engine::VideoPlayer* player = videoPlayer_.Get();
    if (player == nullptr) player = gameObject()->GetComponent<engine::VideoPlayer>();
    return player != nullptr && player->isPrepared() ? player->texture() : nullptr;
}

}  // namespace orvex::Framework::Graphics
