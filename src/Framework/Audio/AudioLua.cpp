/*
 * Binds the audio facade to scripts and defines PlaySound and SoundExists, which go through the
 * same facade. The routines for setup and loading are handed to the listener's component and the
 * script goes on without their result, so it learns from IsInitialized that Init is done. The
 * listener and the container are passed as handles, not as raw pointers.
 */
#include "Framework/Audio/Audio.h"
#include "Framework/Audio/ISoundBankLua.h"
#include "Framework/EngineLua/EngineLua.h"
#include "Framework/EngineLua/scene/SceneLua.h"
#include "platform/engine/audio/AudioListener.h"
#include "platform/lua/Class.h"

namespace OrvexGames {

namespace {

// Scripts cannot wait for a routine: theirs run on the listener's component.
void StartOnListener(engine::Routine routine) {
    // Listener() makes the object together with its component when there is none, so routines can
    // be started before Init has run.
    Audio::Listener()->GetComponent<engine::AudioListener>()->StartRoutine(std::move(routine));
}

}  // namespace

// Scripts reach the facade as the static type "Audio".
void DescribeLuaType(lua::Class<Audio>& type) {
    type.StaticProperty("Listener", [] { return engine::Handle<engine::GameObject>(Audio::Listener()); })
        .Static("ResetListener", &Audio::ResetListener)
        .Static("AttachListener", [](engine::Transform* target) {
            // The facade ignores a null target without a word; a script gets an error, so that the
            // mistake shows.
            if (target == nullptr) throw lua::ScriptError("AttachListener needs a target");
            Audio::AttachListener(target);
        })
        .Static("Init", [] { StartOnListener(Audio::Init()); })
        .Static("LoadSoundModels", [](const std::string& path) { StartOnListener(Audio::LoadSoundModels(path)); })
        .Static("LoadMasterMixer", [] { StartOnListener(Audio::LoadMasterMixer()); })
        .Static("Play", &Audio::Play, lua::Defaults{1.0f})
        .Static("Create", &Audio::Create)
        .Static("IsPlaying", &Audio::IsPlaying)
        .Static("SoundBankExists", &Audio::SoundBankExists)
        .Static("GetSoundBankBySoundID", &Audio::GetSoundBankBySoundID)
        .Static("MuteGroup", &Audio::MuteGroup)
        .Static("UnmuteGroup", &Audio::UnmuteGroup)
        .Static("FadeInGroup", &Audio::FadeInGroup)
        .Static("FadeOutGroup", &Audio::FadeOutGroup)
        .StaticProperty("IsInitialized", [] { return Audio::IsInitialized; })
        .StaticProperty("AudioSourceContainer", [] { return Audio::AudioSourceContainer; });
}

ISoundBank* PlaySound(const std::string& id) { return Audio::Play(id, 1); }

bool SoundExists(const std::string& id) { return Audio::SoundBankExists(id); }

}  // namespace OrvexGames
