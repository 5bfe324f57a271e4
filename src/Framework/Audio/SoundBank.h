#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Framework/Audio/EmptySoundBank.h"
#include "Framework/Audio/ISoundBank.h"
#include "platform/content/ContentSystem.h"
#include "platform/content/SoundListModel.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/frame/Routine.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Handle.h"

namespace lua {
template <class T>
class Class;
}

namespace OrvexGames {

// One played sound: the component on each sound-bank template. It plays one
// of its samples on its audio source, routed to a group of the master mixer,
// counts against its id's instance limit, watches each frame for the end of
// the sound or a loop cycle, can follow a target, stops a looping sound out
// of the listener's reach and restarts it when it comes back, and destroys
// its object when it stops (docs/audio.md).
class SoundBank final : public engine::Component, public ISoundBank {
public:
    static constexpr const char* kLuaName = "OrvexGames.SoundBank";
    // The template component kind.
    static constexpr const char* kKindName = "SoundBank";

    // Set in the template.
    std::vector<std::shared_ptr<engine::AudioClip>> samples;
    engine::Handle<engine::AudioSource> audioSource;
    // At most this many banks of the id count as playing at once; 0 is no limit.
    int MaxInstances = 0;
    bool CullOutsideMaxDistance = true;
    // Set at run time.
    std::string id;
    std::string soundTag;
    bool IsCulled = false;
    std::function<void()> OnFinishedPlaying;
    std::function<void()> OnLoopCycle;

    // Counted instances by lower-cased id: banks started, not stopped and not culled.
    static std::map<std::string, int> PlayingInstances;
    static EmptySoundBank EMPTY_SOUND_BANK;

    // Makes "SoundBank" a component kind of templates; once is enough.
    static void RegisterTemplateKind();

    // Loads the sound list at the address and adds its entries, once per
    // address; a failed load adds nothing and may be tried again.
    static engine::Routine LoadSoundModels(std::string path);
    static void UnloadSoundModels(const std::string& path);
    // The first live bank tagged `tag`, else the empty bank.
    static ISoundBank* GetBySoundID(const std::string& tag);
    static engine::GameObject* GetContainerByMixerGroup(const std::string& mixerGroup);
    static void PlaceInMixerGroup(engine::AudioSource& source);
    static bool Exists(const std::string& id);
    // A bank made ready, not started; the empty bank for an unknown id or a reached limit.
    static ISoundBank* Create(const std::string& id);
    // The live banks, oldest first.
    static std::vector<SoundBank*> Live();
    // The entries of every loaded sound list, in load order, their ids lower-cased.
    static const std::vector<content::SoundBankModel>& availableSoundBanks();

    std::string_view kindName() const noexcept override { return kKindName; }

    ISoundBank* Init();
    bool IsPlaying() const override { return m_IsPlaying; }
    bool IsPaused() const { return m_IsPaused; }
    ISoundBank* Play() override;
    void Pause() override;
    void Unpause() override;
    ISoundBank* Tag(const std::string& tag) override;
    ISoundBank* Positional(engine::Transform* target) override;
    ISoundBank* Positional(engine::Vector3 position) override;
    void CullLoopSounds();
    void Stop() override;
    void FadeOutAndStop(float time) override;
    void FadeIn(float time) override;
    void FadeTo(float volume, float time) override;
    std::optional<std::string> clipName() const override;
    float clipTime() const override;
    float clipDuration() const override;

    void LateUpdate() override;
    void OnDestroy() override;

private:
    bool LimitReached() const;
    bool LimitExceeded() const;
    // Started and not culled: the bank counts one instance.
    bool Counted() const { return m_IsPlaying && !IsCulled; }
    void Count(int change);
    // Ends the source's tweens, jumping them to their end or leaving them where they are.
    void EndTweens(bool complete);

    bool m_IsPlaying = false;
    bool m_IsPaused = false;
    bool stopped_ = false;
    engine::Handle<engine::Transform> targetTransform;
    int lastTimeSamples = 0;
};

void DescribeLuaType(lua::Class<SoundBank>& type);

}  // namespace OrvexGames
