/*
 * Keeps the root object and the listener of all sound, loads the master mixer, and hands requests
 * for sounds on to SoundBank. Play and Create give the empty bank until the root exists, which
 * Init sees to, and the group volume calls do nothing until LoadMasterMixer has filled the mixer.
 * Mutes and fades write the same exposed parameter of a group, so each of them ends a running fade
 * before it sets a volume.
 */
#include "Framework/Audio/Audio.h"

#include "Framework/Audio/SoundBank.h"
#include "Framework/Lua/ContentSeam.h"
#include "platform/engine/audio/AudioListener.h"
#include "platform/engine/frame/Random.h"
#include "platform/engine/scene/Object.h"
#include "platform/tween/Tweens.h"

namespace OrvexGames {

namespace {

std::string VolumeParameter(const std::string& id) { return id + Audio::kVolumeSuffix; }

// Local position zero, no local rotation, active.
void PlaceListenerUnder(engine::GameObject& listener, engine::Transform* parent) {
    listener.SetActive(true);
    listener.transform()->SetParent(parent);
    // Set after the parent, because local values are relative to it: the listener lands exactly on
    // its new parent.
    listener.transform()->SetLocalPosition(engine::Vector3::zero());
    listener.transform()->SetLocalRotation(engine::Quaternion::identity());
}

}  // namespace

engine::GameObject* Audio::Listener() {
    // The handle reads empty once the object is gone, for instance destroyed together with a
    // target it was attached to; the next call then makes another.
    if (!m_listener) {
        engine::GameObject* made = engine::GameObject::Create(kListenerName);
        made->AddComponent<engine::AudioListener>();
        m_listener = made;
    }
    return m_listener.Get();
}

void Audio::ResetListener() {
    if (!AudioSourceContainer) return;
    PlaceListenerUnder(*Listener(), AudioSourceContainer->transform());
}

void Audio::AttachListener(engine::Transform* target) {
    if (target == nullptr) return;
    PlaceListenerUnder(*Listener(), target);
}

engine::Routine Audio::Init() {
    if (IsInitialized) co_return;
    engine::GameObject* root = engine::GameObject::Find(kRootName);
    // Sounds under an inactive root would be inactive too, so such a root is passed over for a new
    // one.
    if (root == nullptr || !root->activeInHierarchy()) root = engine::GameObject::Create(kRootName);
    AudioSourceContainer = root;
    engine::Object::DontDestroyOnLoad(root);
    // Needs the container set above; without it the listener would not be moved.
    ResetListener();
    IsInitialized = true;
}

engine::Routine Audio::LoadSoundModels(std::string path) { return SoundBank::LoadSoundModels(std::move(path)); }

engine::Routine Audio::LoadMasterMixer() {
    std::shared_ptr<content::MixerOperation> load = ContentSeam::Installed().Content().LoadMixer(kMixerAddress);
    ContentSeam::Installed().RegisterPendingDownload(load);
    co_await std::shared_ptr<content::Operation>(load);
    // A failed load clears the mixer, even one that an earlier load had set.
    mixer = load->Result() != nullptr ? load->Result()->mixer : nullptr;
}

ISoundBank* Audio::Play(const std::string& id, float probability) {
    // 0 and 1 are settled without a draw. In between, a probability of 0.25 plays on a draw of 0.2
    // and gives the empty bank on 0.3.
    if (probability == 0) return &SoundBank::EMPTY_SOUND_BANK;
    if (probability != 1 && engine::Random::value() > probability) return &SoundBank::EMPTY_SOUND_BANK;
    if (!AudioSourceContainer) return &SoundBank::EMPTY_SOUND_BANK;
    return SoundBank::Create(id)->Play();
}

ISoundBank* Audio::Create(const std::string& id) {
    if (!AudioSourceContainer) return &SoundBank::EMPTY_SOUND_BANK;
    return SoundBank::Create(id);
}

bool Audio::IsPlaying(const std::string& role) { return SoundBank::GetBySoundID(role)->IsPlaying(); }

bool Audio::SoundBankExists(const std::string& id) { return SoundBank::Exists(id); }

ISoundBank* Audio::GetSoundBankBySoundID(const std::string& role) { return SoundBank::GetBySoundID(role); }

std::shared_ptr<engine::AudioMixer> Audio::GroupMixer(const std::string& id) {
    if (!mixer) return nullptr;
    const auto groups = mixer->FindMatchingGroups(id);
    return groups.empty() ? nullptr : groups.front()->audioMixer();
}

void Audio::StopFade(const std::string& id) {
    const auto running = groupFades.find(id);
    if (running == groupFades.end()) return;
    running->second->Kill();
    groupFades.erase(running);
}

void Audio::MuteGroup(const std::string& id) {
    const auto owner = GroupMixer(id);
    if (!owner) return;
    const auto saved = groupMutes.find(id);
    // A second mute would otherwise save the muted level as the volume to return to.
    if (saved != groupMutes.end() && saved->second.muted) return;
    // A volume that cannot be read is not saved, or the unmute would set it to 0.
    const std::optional<float> volume = owner->GetFloat(VolumeParameter(id));
    if (!volume) return;
    // A mute during a fade has saved the level reached so far, and the unmute returns to that
    // level, not to the fade's goal.
    StopFade(id);
    groupMutes[id] = GroupMute{*volume, true};
    owner->SetFloat(VolumeParameter(id), kMutedVolume);
}

void Audio::UnmuteGroup(const std::string& id) {
    const auto owner = GroupMixer(id);
    const auto saved = groupMutes.find(id);
    if (!owner || saved == groupMutes.end()) return;
    StopFade(id);
    owner->SetFloat(VolumeParameter(id), saved->second.volume);
    // The entry stays with its flag cleared, so the next mute reads and saves the volume afresh.
    saved->second.muted = false;
}

void Audio::StartFade(const std::string& id, float to, float time) {
    // The tween may outlast the mixer and therefore holds it weakly: once the mixer is gone, reads
    // give 0 and writes do nothing.
    std::weak_ptr<engine::AudioMixer> faded = mixer;
    const std::string parameter = VolumeParameter(id);
    groupFades[id] = tween::Tweens::To(
        [faded, parameter] {
            const auto live = faded.lock();
            return live ? live->GetFloat(parameter).value_or(0.0f) : 0.0f;
        },
        [faded, parameter](float value) {
            if (const auto live = faded.lock()) live->SetFloat(parameter, value);
        },
        to, time);
}

void Audio::FadeInGroup(const std::string& id, float time) {
    if (!mixer) return;
    const std::optional<float> volume = mixer->GetFloat(VolumeParameter(id));
    if (!volume) return;
    StopFade(id);
    mixer->SetFloat(VolumeParameter(id), 0);
    StartFade(id, *volume, time);
}

void Audio::FadeOutGroup(const std::string& id, float time) {
    if (!mixer || !mixer->GetFloat(VolumeParameter(id))) return;
    StopFade(id);
    StartFade(id, 0, time);
}

}  // namespace OrvexGames
