#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Framework/Audio/SoundBank.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/frame/Routine.h"
#include "platform/http/HttpClient.h"
#include "support/ShellContentSeam.h"
#include "support/ShellEngine.h"
#include "support/TemporaryFolder.h"

namespace audio_test {

// The shell's Lua API over a content folder with the master mixer (groups
// "Master", "Master/Music", "Master/SFX"; parameters "MusicVolume" -10,
// "SFXVolume" 0), the one-second tone at 22,050 Hz as the clip "tone", and a
// sound list "shell/Audio/SoundList.asset" of these banks:
//   "Click"   SFX, one sample, no limit
//   "Pair"    SFX, MaxInstances 2
//   "Hum"     Music, looping, max distance 10
//   "Silent"  SFX, no samples
//   "Ungrouped" a source without an output group
class AudioFixture : public testing_support::ShellEngine {
protected:
    static constexpr int kToneSamples = 22050;
    static constexpr const char* kSoundList = "shell/Audio/SoundList.asset";

    AudioFixture();
    ~AudioFixture() override;

    // Runs the routine to its end, a frame of 1/60 s at a time.
    void RunToEnd(engine::Routine routine);
    // Audio.Init, the master mixer and the sound list, as the start-up loads them.
    void StartAudio();
    void Tick(int frames = 1, float seconds = 1.0f / 60) { Frames(frames, seconds); }
    // The log lines written since the last call.
    std::vector<std::string> TakeLog();

    testing_support::TemporaryFolder folder;
    http::HttpClient http;
    content::ContentSystem content{http, folder.Path() / "cache"};
    testing_support::ShellContentSeam seam{content};

private:
    std::shared_ptr<content::CatalogOperation> catalog_;
    int pump_ = 0;
};

}  // namespace audio_test
