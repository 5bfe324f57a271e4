/*
 * Runs a video's opening as a small state machine: Prepare starts it, the outcome waits in
 * opened_, and Update publishes it as a texture or an error.
 */
#include "platform/engine/video/VideoPlayer.h"

#include <utility>

namespace engine {

void VideoPlayer::SetUrl(std::string url) {
    if (url == url_) return;
    url_ = std::move(url);
    Forget();
}

void VideoPlayer::Prepare() {
    if (source_ != VideoSource::Url || prepared_ || opening_) return;
    opening_ = true;
    VideoUrlOpener* opener = VideoUrlOpener::Installed();
    if (opener == nullptr || url_.empty()) {
        opened_ = VideoOpening{.error = "Can't open the video '" + url_ + "'"};
        return;
    }
    // The completion may come after the player is gone or has moved on, so it checks the handle
    // and the opening's number before storing anything.
    const Handle<VideoPlayer> self(this);
    const int id = openingId_;
    opener->Open(url_, [self, id](VideoOpening opening) {
        VideoPlayer* player = self.Get();
        if (player != nullptr && player->opening_ && player->openingId_ == id) player->opened_ = std::move(opening);
    });
}

void VideoPlayer::Play() {
    playing_ = true;
    Prepare();
}

void VideoPlayer::Stop() {
    playing_ = false;
    Forget();
}

void VideoPlayer::Forget() {
    prepared_ = false;
    opening_ = false;
    ++openingId_;
    opened_.reset();
    texture_.reset();
}

void VideoPlayer::Update() {
    if (!opened_) return;
    // The outcome is taken and cleared before the events run, so a handler can call Prepare again
    // without its new outcome being lost.
    const VideoOpening opening = std::move(*opened_);
    opened_.reset();
    opening_ = false;
    if (!opening.error.empty()) {
        errorReceived_.Invoke(this, opening.error);
        return;
    }
    prepared_ = true;
    texture_ = std::make_shared<Texture2D>(opening.width, opening.height);
    prepareCompleted_.Invoke(this);
}

}  // namespace engine
