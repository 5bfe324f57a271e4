#pragma once

#include <map>
#include <memory>
#include <string>

#include "Framework/Audio/GroupMute.h"
#include "Framework/Audio/ISoundBank.h"
#include "platform/engine/audio/AudioMixer.h"
#include "platform/engine/frame/Routine.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Handle.h"
#include "platform/engine/scene/Transform.h"
#include "platform/tween/Tweener.h"

namespace lua {
template <class T>
class Class;
}

namespace OrvexGames {

// How the shell and the scripts reach sound: the root "Sounds" under which
// every sound plays, the listener, the master mixer and its groups' volumes,
// and sound banks by id (SoundBank). Main thread only.
class Audio {
public:
    static constexpr const char* kLuaName = "OrvexGames.Audio";
    static constexpr const char* kRootName = "Sounds";
    static constexpr const char* kListenerName = "AudioListener";
    static constexpr const char* kMixerAddress = "shell/Audio/Master.mixer";
    // A group's exposed volume parameter is its id followed by this.
    static constexpr const char* kVolumeSuffix = "Volume";
    static constexpr float kMutedVolume = -120;

    // Empty until its load has completed, or when it failed.
    static inline std::shared_ptr<engine::AudioMixer> mixer;
    static inline engine::Handle<engine::GameObject> AudioSourceContainer;
    static inline bool IsInitialized = false;

    // The listener object, made first when there is none.
    static engine::GameObject* Listener();
    static void ResetListener();
    static void AttachListener(engine::Transform* target);
    static engine::Routine Init();
    static engine::Routine LoadSoundModels(std::string path);
    static engine::Routine LoadMasterMixer();
    // The started bank, or the empty bank when the sound does not play.
    static ISoundBank* Play(const std::string& id, float probability);
    static ISoundBank* Create(const std::string& id);
    static bool IsPlaying(const std::string& role);
    static bool SoundBankExists(const std::string& id);
    static ISoundBank* GetSoundBankBySoundID(const std::string& role);
    static void MuteGroup(const std::string& id);
    static void UnmuteGroup(const std::string& id);
    static void FadeInGroup(const std::string& id, float time);
    static void FadeOutGroup(const std::string& id, float time);

private:
    // The mixer of the first group matching the id; null without one.
    static std::shared_ptr<engine::AudioMixer> GroupMixer(const std::string& id);
    // Stops the group's running fade, so that it cannot overwrite what comes next.
    static void StopFade(const std::string& id);
    // Tweens the group's volume parameter of the master mixer to `to`.
    static void StartFade(const std::string& id, float to, float time);

    static inline engine::Handle<engine::GameObject> m_listener;
    static inline std::map<std::string, GroupMute> groupMutes;
    static inline std::map<std::string, std::shared_ptr<tween::Tweener>> groupFades;
};

void DescribeLuaType(lua::Class<Audio>& type);

// "PlaySound": the bank of the id, played for sure; the empty bank when none plays.
ISoundBank* PlaySound(const std::string& id);
// "SoundExists": whether the sound list has a bank of the id.
bool SoundExists(const std::string& id);

}  // namespace OrvexGames
