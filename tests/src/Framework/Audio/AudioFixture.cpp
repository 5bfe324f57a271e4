/*
 * Writes a small sound library into a temporary folder, loads its catalog through the content
 * system and offers helpers to run the audio start-up. The constructor only makes the content
 * available; StartAudio then runs the audio routines in their order. Both rely on the pump
 * registered first, since content advances while frames tick.
 */
#include "AudioFixture.h"

#include <gtest/gtest.h>

#include "Framework/Audio/Audio.h"
#include "Framework/LuaExports.h"
#include "platform/engine/audio/AudioListener.h"
#include "platform/engine/frame/RoutineRun.h"
#include "platform/engine/scene/GameObject.h"
#include "support/MediaFixtures.h"

namespace audio_test {

namespace {

// Both fragments are pasted directly behind a "kind" value, so each must be empty or begin with a
// comma, as in `, "loop": true`.
std::string Bank(const std::string& name, const std::string& source, const std::string& bank) {
    return R"({"name": ")" + name + R"(", "components": [{"kind": "AudioSource")" + source +
           R"(}, {"kind": "SoundBank")" + bank + "}]}";
}

}  // namespace

AudioFixture::AudioFixture() {
    pump_ = engine.AddPump([this] { content.Update(); });
    LuaExports::Export();
    folder.Write("Audio/tone.mp3", testing_support::ReadMediaFixture("tone-22050hz-stereo-1s.mp3"));
    folder.Write("Audio/Master.mixer", R"({"name": "Master", "groups": ["Master", "Master/Music", "Master/SFX"],
        "parameters": {"MasterVolume": 0, "MusicVolume": -10, "SFXVolume": 0}})");
    const std::string sample = R"(, "samples": [{"audioClip": "shell/Audio/tone.mp3"}])";
    folder.Write("Audio/Click.json", Bank("Click", R"(, "outputAudioMixerGroup": "SFX")", sample));
    folder.Write("Audio/Pair.json",
                 Bank("Pair", R"(, "outputAudioMixerGroup": "SFX")", sample + R"(, "MaxInstances": 2)"));
    folder.Write("Audio/Hum.json",
                 Bank("Hum", R"(, "outputAudioMixerGroup": "Music", "loop": true, "maxDistance": 10)", sample));
    folder.Write("Audio/Silent.json", Bank("Silent", R"(, "outputAudioMixerGroup": "SFX")", ""));
    folder.Write("Audio/Ungrouped.json", Bank("Ungrouped", "", sample));
    std::string items;
    for (const char* id : {"Click", "Pair", "Hum", "Silent", "Ungrouped"}) {
        // The separator is left out while items is empty, so the list does not begin with a comma.
        // The ids keep their capitals here, while banks are looked up as "click".
        items += std::string(items.empty() ? "" : ", ") + R"({"prefab": "shell/Audio/)" + id + R"(.prefab", "id": ")" +
                 id + R"("})";
    }
    folder.Write("Audio/SoundList.json", R"({"id": "shell", "items": [)" + items + "]}");
    std::string entries = R"({"key": "shell/Audio/Master.mixer", "file": "Audio/Master.mixer", "kind": "mixer"},
        {"key": "shell/Audio/tone.mp3", "file": "Audio/tone.mp3", "kind": "audioClip"},
        {"key": "shell/Audio/SoundList.asset", "file": "Audio/SoundList.json", "kind": "soundList"})";
    for (const char* id : {"Click", "Pair", "Hum", "Silent", "Ungrouped"}) {
        // Here the comma can always lead, because three fixed entries come before. The key ends in
        // .prefab but the file in .json; the catalog entry ties the two together.
        entries += std::string(R"(, {"key": "shell/Audio/)") + id + R"(.prefab", "file": "Audio/)" + id +
                   R"(.json", "kind": "template"})";
    }
    catalog_ = content.LoadCatalog(folder.Write("catalog.json", R"({"entries": [)" + entries + "]}").string());
    while (!catalog_->IsDone()) Tick();
    // An ASSERT would not compile in a constructor, since it returns from the function, so a
    // failed load is reported and construction goes on.
    EXPECT_EQ(catalog_->Status(), content::OperationStatus::Succeeded) << catalog_->Error();
}

AudioFixture::~AudioFixture() { engine.RemovePump(pump_); }

void AudioFixture::RunToEnd(engine::Routine routine) {
    engine::GameObject* runner = engine::GameObject::Create("Runner");
    // A routine needs a component to run on, and the listener serves as that host here.
    const auto run = runner->AddComponent<engine::AudioListener>()->StartRoutine(std::move(routine));
    // 500 frames of 1/60 s give a routine a little over 8 s of engine time before the check below
    // fails.
    for (int frame = 0; frame < 500 && run->IsRunning(); ++frame) Tick();
    EXPECT_FALSE(run->IsRunning());
    engine::Object::Destroy(runner);
}

void AudioFixture::StartAudio() {
    RunToEnd(OrvexGames::Audio::Init());
    // The mixer comes before any bank is played, because a bank made without it gets no output
    // group.
    RunToEnd(OrvexGames::Audio::LoadMasterMixer());
    RunToEnd(OrvexGames::Audio::LoadSoundModels(kSoundList));
    ASSERT_TRUE(OrvexGames::Audio::mixer);
    ASSERT_TRUE(OrvexGames::Audio::SoundBankExists("click"));
}

std::vector<std::string> AudioFixture::TakeLog() {
    // The texts are copied out before the log is cleared, so each call starts from an empty log.
    std::vector<std::string> texts = log.Texts();
    log.Clear();
    return texts;
}

}  // namespace audio_test
