/*
 * Turns a sound id into a playing object and follows it until it is destroyed. LoadSoundModels
 * fills the list of entries, Create instantiates an entry's prefab, puts the bank in the pool and
 * calls Init, Play picks a sample and starts the source, and LateUpdate stops a bank that does not
 * loop once it has ended. PlayingInstances holds the count per id that is checked against
 * MaxInstances, so what Play adds must be taken off again by culling, Stop or OnDestroy. Stop
 * destroys the bank's object, so nobody may use the bank's pointer after it.
 */
#include "Framework/Audio/SoundBank.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "Framework/Audio/Audio.h"
#include "Framework/Audio/SoundEvent.h"
#include "Framework/Lua/ContentSeam.h"
#include "Framework/Pool/Cache.h"
#include "platform/content/ComponentKinds.h"
#include "platform/content/TemplateReferences.h"
#include "platform/engine/audio/AudioMixer.h"
#include "platform/engine/frame/Log.h"
#include "platform/engine/frame/Random.h"
#include "platform/engine/scene/Object.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"

namespace OrvexGames {

std::map<std::string, int> SoundBank::PlayingInstances;
EmptySoundBank SoundBank::EMPTY_SOUND_BANK;

namespace {

constexpr const char* kMixerGroupsContext = "mixerGroups";

// The live banks in creation order; a bank leaves when it stops or is destroyed.
std::vector<engine::Handle<SoundBank>>& Pool() {
    // A static inside a function is made on first use, so it does not depend on the order in which
    // the statics of other files are set up.
    static std::vector<engine::Handle<SoundBank>> pool;
    return pool;
}

// The entries of every loaded sound list, in load order, their ids lower-cased.
std::vector<content::SoundBankModel>& AvailableSoundBanks() {
    static std::vector<content::SoundBankModel> available;
    return available;
}

std::map<std::string, std::shared_ptr<content::SoundListOperation>>& LoadedSoundLists() {
    static std::map<std::string, std::shared_ptr<content::SoundListOperation>> loaded;
    return loaded;
}

std::string Lower(std::string text) {
    // The parameter is an unsigned char because tolower is undefined for negative values, which a
    // plain char can hold for bytes above 127.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

void RemoveFromPool(const SoundBank* bank) {
    // Handles whose bank is already gone are dropped as well, so the pool does not gather dead
    // ones.
    std::erase_if(Pool(), [bank](const engine::Handle<SoundBank>& held) { return !held || held.Get() == bank; });
}

}  // namespace

void SoundBank::RegisterTemplateKind() {
    using nlohmann::json;
    content::ComponentKinds::Register<SoundBank>(
        kKindName, [](SoundBank& bank, const json& fields, const content::TemplateReferences& references) {
            for (const json& sample : fields.value("samples", json::array())) {
                // A sample whose clip cannot be resolved is left out, so a bank may end up with
                // fewer samples than listed, or with none, which Play checks for.
                if (auto clip = references.AudioClip(sample)) bank.samples.push_back(std::move(clip));
            }
            if (const auto source = fields.find("audioSource"); source != fields.end()) {
                bank.audioSource = references.Component<engine::AudioSource>(*source);
            }
            // A missing field leaves the bank's own default in place.
            bank.MaxInstances = fields.value("MaxInstances", bank.MaxInstances);
            bank.CullOutsideMaxDistance = fields.value("CullOutsideMaxDistance", bank.CullOutsideMaxDistance);
        });
}

engine::Routine SoundBank::LoadSoundModels(std::string path) {
    if (LoadedSoundLists().contains(path)) co_return;
    // Comes before the load, so that the kind is known by the time the list's prefabs are used.
    RegisterTemplateKind();
    std::shared_ptr<content::SoundListOperation> load = ContentSeam::Installed().Content().LoadSoundList(path);
    ContentSeam::Installed().RegisterPendingDownload(load);
    co_await std::shared_ptr<content::Operation>(load);
    // Two loads of one path may run at once; only the first to end adds the entries.
    if (load->Result() == nullptr || LoadedSoundLists().contains(path)) co_return;
    // Each entry is copied, so lower-casing its id leaves the loaded list as it was. Exists and
    // Create lower-case the wanted id in the same way, which makes ids independent of case.
    for (content::SoundBankModel item : load->Result()->items) {
        item.id = Lower(std::move(item.id));
        AvailableSoundBanks().push_back(std::move(item));
    }
    LoadedSoundLists().emplace(path, std::move(load));
}

void SoundBank::UnloadSoundModels(const std::string& path) { LoadedSoundLists().erase(path); }

ISoundBank* SoundBank::GetBySoundID(const std::string& tag) {
    for (const auto& held : Pool()) {
        // Tags are compared with their case, unlike ids. When several banks share a tag, the
        // oldest one answers.
        if (held && held->soundTag == tag) return held.Get();
    }
    return &EMPTY_SOUND_BANK;
}

engine::GameObject* SoundBank::GetContainerByMixerGroup(const std::string& mixerGroup) {
    engine::GameObject* root = Audio::AudioSourceContainer.Get();
    if (mixerGroup.empty()) return root;
    using Held = engine::Handle<engine::GameObject>;
    // A container that has been destroyed reads as null here, and a new one takes its place in the
    // cache.
    if (engine::GameObject* kept = Cache::Get<Held>(mixerGroup, kMixerGroupsContext).Get()) return kept;
    engine::GameObject* container = engine::GameObject::Create(mixerGroup);
    if (root != nullptr) container->transform()->SetParent(root->transform());
    Cache::Set<Held>(mixerGroup, container, kMixerGroupsContext);
    return container;
}

void SoundBank::PlaceInMixerGroup(engine::AudioSource& source) {
    const auto& group = source.outputAudioMixerGroup();
    engine::GameObject* container = GetContainerByMixerGroup(group ? group->name() : "");
    if (container != nullptr) source.transform()->SetParent(container->transform());
}

bool SoundBank::Exists(const std::string& id) {
    const std::string wanted = Lower(id);
    return std::any_of(AvailableSoundBanks().begin(), AvailableSoundBanks().end(),
                       [&](const content::SoundBankModel& entry) { return entry.id == wanted; });
}

ISoundBank* SoundBank::Create(const std::string& id) {
    const std::string wanted = Lower(id);
    const auto& available = AvailableSoundBanks();
    const auto entry = std::find_if(available.begin(), available.end(),
                                    [&](const content::SoundBankModel& model) { return model.id == wanted; });
    const content::Template* prefab = entry != available.end() ? entry->prefab() : nullptr;
    engine::GameObject* made = prefab != nullptr ? prefab->Instantiate(nullptr) : nullptr;
    SoundBank* bank = made != nullptr ? made->GetComponent<SoundBank>() : nullptr;
    if (bank == nullptr) {
        // A prefab without a SoundBank component has already put an object into the scene, which
        // must not stay behind.
        if (made != nullptr) engine::Object::DestroyImmediate(made);
        engine::Log::Info(wanted + " bank not found");
        return &EMPTY_SOUND_BANK;
    }
    // Leaves a running count alone: with two instances counted it stays 2, and only an id seen for
    // the first time starts at 0.
    PlayingInstances.try_emplace(wanted, 0);
    // The id and the pool entry must both be set before Init. Init looks up the count by the id,
    // and if it stops the bank, Stop has to find the entry to remove it.
    bank->id = wanted;
    Pool().emplace_back(bank);
    return bank->Init();
}

const std::vector<content::SoundBankModel>& SoundBank::availableSoundBanks() { return AvailableSoundBanks(); }

std::vector<SoundBank*> SoundBank::Live() {
    // A separate list, which does not change when a bank is stopped and so leaves the pool.
    std::vector<SoundBank*> live;
    for (const auto& held : Pool()) {
        if (held) live.push_back(held.Get());
    }
    return live;
}

// A MaxInstances of 0 or less means no limit. With 3 allowed and 3 counted, LimitReached is true
// and keeps a fourth out, while LimitExceeded is still false and lets the three play on.
bool SoundBank::LimitReached() const { return MaxInstances > 0 && PlayingInstances[id] >= MaxInstances; }

bool SoundBank::LimitExceeded() const { return MaxInstances > 0 && PlayingInstances[id] > MaxInstances; }

void SoundBank::Count(int change) { PlayingInstances[id] += change; }

void SoundBank::EndTweens(bool complete) {
    // Tweens are found by their target, here the source, so the fades of other banks go on.
    if (audioSource) tween::TweenManager::Kill(audioSource.Get(), complete);
}

ISoundBank* SoundBank::Init() {
    if (LimitReached()) {
        // Destroys this bank, so its members must not be touched before the return.
        Stop();
        return &EMPTY_SOUND_BANK;
    }
    if (!audioSource) audioSource = gameObject()->GetComponent<engine::AudioSource>();
    if (engine::AudioSource* source = audioSource.Get()) {
        // Reads the group that the prefab gave the source, so it must run before the routing below
        // replaces that group.
        PlaceInMixerGroup(*source);
        // Before the mixer has loaded there is nothing to route to: no group.
        std::shared_ptr<engine::AudioMixerGroup> routed;
        if (const auto& mixer = Audio::mixer) {
            const auto& own = source->outputAudioMixerGroup();
            // A source whose own group is named "Music" looks for "Master/Music", then for
            // "Master", and ends with no group if neither matches.
            auto matches = mixer->FindMatchingGroups("Master/" + (own ? own->name() : std::string()));
            if (matches.empty()) matches = mixer->FindMatchingGroups("Master");
            if (!matches.empty()) routed = matches.front();
        }
        source->SetOutputAudioMixerGroup(std::move(routed));
    }
    m_IsPlaying = false;
    return this;
}

ISoundBank* SoundBank::Play() {
    if (samples.empty()) {
        engine::Log::Info("No sound samples found for: " + id);
        Stop();
        return &EMPTY_SOUND_BANK;
    }
    // A bank that counts already is no new instance.
    if (!Counted() && LimitReached()) {
        Stop();
        return &EMPTY_SOUND_BANK;
    }
    if (!audioSource) Init();
    engine::AudioSource* source = audioSource.Get();
    if (source == nullptr || stopped_) return &EMPTY_SOUND_BANK;
    gameObject()->SetActive(true);
    // A single sample needs no draw. Otherwise the index relies on Range leaving out its upper
    // bound: three samples give 0, 1 or 2.
    const int chosen = samples.size() == 1 ? 0 : engine::Random::Range(0, static_cast<int>(samples.size()));
    source->SetClip(samples[static_cast<std::size_t>(chosen)]);
    // The source can still be disabled here, for instance under an inactive parent; then nothing
    // starts and the count stays as it is.
    if (source->isActiveAndEnabled()) {
        // A fade left over from before would go on changing the volume of the new start.
        EndTweens(false);
        source->Play();
        // The clip starts over, and LateUpdate would take the drop in position for a completed
        // loop cycle.
        lastTimeSamples = 0;
        SoundEvent::Emit(SoundEvent::PLAY_SOUND, this, false);
        if (!Counted()) {
            IsCulled = false;
            Count(1);
        }
        m_IsPlaying = true;
    }
    return this;
}

void SoundBank::Pause() {
    if (m_IsPaused || !audioSource) return;
    audioSource->Pause();
    // LateUpdate checks this flag, or it would take a paused source that reports not playing for a
    // finished one and stop the bank.
    m_IsPaused = true;
}

void SoundBank::Unpause() {
    if (!m_IsPaused || !audioSource) return;
    audioSource->UnPause();
    m_IsPaused = false;
}

ISoundBank* SoundBank::Tag(const std::string& tag) {
    soundTag = tag;
    return this;
}

ISoundBank* SoundBank::Positional(engine::Transform* target) {
    // Null changes nothing, so a target set earlier is still followed.
    if (target == nullptr) return this;
    targetTransform = target;
    transform()->SetPosition(target->position());
    return this;
}

ISoundBank* SoundBank::Positional(engine::Vector3 position) {
    transform()->SetPosition(position);
    return this;
}

void SoundBank::CullLoopSounds() {
    engine::AudioSource* source = audioSource.Get();
    engine::Transform* target = targetTransform.Get();
    if (!CullOutsideMaxDistance || source == nullptr || !source->loop() || target == nullptr) return;
    const float distance = engine::Vector3::Distance(target->position(), Audio::Listener()->transform()->position());
    // With a maximum distance of 20, a target 25 away stops the source and gives its instance
    // back. At 20 or less the sound starts again if the limit leaves room, and otherwise a later
    // frame tries again.
    if (distance > source->maxDistance()) {
        if (source->isPlaying() && !IsCulled) {
            source->Stop();
            if (Counted()) Count(-1);
            IsCulled = true;
            // Stopping rewinds the source, which is no completed cycle.
            lastTimeSamples = 0;
        }
    } else if (IsCulled && !LimitReached() && m_IsPlaying && !source->isPlaying()) {
        source->Play();
        Count(1);
        IsCulled = false;
        lastTimeSamples = 0;
    }
}

void SoundBank::Stop() {
    if (stopped_) return;
    // Set before anything else, because a listener of the event below may call Stop again, and
    // destroying the object can lead to OnDestroy; neither may take the bank off the count twice.
    stopped_ = true;
    if (audioSource) audioSource->Stop();
    gameObject()->SetActive(false);
    if (Counted()) Count(-1);
    SoundEvent::Emit(SoundEvent::STOP_SOUND, this, false);
    m_IsPlaying = false;
    RemoveFromPool(this);
    // Comes last, since the bank is a component of this object and goes with it.
    engine::Object::DestroyImmediate(gameObject());
}

void SoundBank::FadeOutAndStop(float time) {
    if (!audioSource) return;
    EndTweens(true);
    // The bank may be destroyed before the fade ends, so the callback holds a handle instead of
    // the bare pointer and then does nothing.
    const engine::Handle<SoundBank> self(this);
    tween::Tweens::Volume(*audioSource.Get(), 0, time)->OnComplete([self] {
        if (self) self->Stop();
    });
}

void SoundBank::FadeIn(float time) {
    if (!audioSource) return;
    EndTweens(true);
    // Read before the reset to 0, because it is the goal of the fade: a source at 0.8 drops to 0
    // and climbs back to 0.8.
    const float volume = audioSource->volume();
    audioSource->SetVolume(0);
    tween::Tweens::Volume(*audioSource.Get(), volume, time);
}

void SoundBank::FadeTo(float volume, float time) {
    if (!audioSource) return;
    EndTweens(true);
    tween::Tweens::Volume(*audioSource.Get(), volume, time);
}

std::optional<std::string> SoundBank::clipName() const {
    if (!audioSource || !audioSource->clip()) return std::nullopt;
    return audioSource->clip()->name();
}

float SoundBank::clipTime() const { return audioSource ? audioSource->time() : 0.0f; }

float SoundBank::clipDuration() const {
    if (!audioSource || !audioSource->clip()) return 0;
    const auto& clip = *audioSource->clip();
    // 88200 samples at a frequency of 44100 last 2 seconds. The casts keep the fraction that an
    // integer division would drop.
    return static_cast<float>(clip.samples()) / static_cast<float>(clip.frequency());
}

void SoundBank::LateUpdate() {
    // The callbacks below are free to destroy this bank, so the handle is asked after each of them
    // before a member is touched.
    const engine::Handle<SoundBank> self(this);
    engine::AudioSource* source = audioSource.Get();
    if (source != nullptr && !m_IsPaused && !source->loop()) {
        // A bank that does not loop ends at its last sample, when its source is not playing, or
        // when its id is over the limit. One that was created but not started by its next
        // LateUpdate therefore ends here too.
        const bool ended = source->clip() && source->timeSamples() == source->clip()->samples();
        if (ended || !source->isPlaying() || LimitExceeded()) {
            if (OnFinishedPlaying) OnFinishedPlaying();
            if (self) Stop();
            return;
        }
    }
    if (source != nullptr && source->loop()) {
        const int position = source->timeSamples();
        // A position behind the last one means that the loop has started over: 43000 followed by
        // 500 is one cycle.
        if (position < lastTimeSamples) {
            // Stored before the callback, after which the bank may no longer exist.
            lastTimeSamples = position;
            if (OnLoopCycle) OnLoopCycle();
            if (!self || stopped_) return;
        } else {
            lastTimeSamples = position;
        }
    }
    // A target that has been destroyed reads as null, and the bank stays where it was last placed.
    if (engine::Transform* target = targetTransform.Get()) transform()->SetPosition(target->position());
    CullLoopSounds();
}

void SoundBank::OnDestroy() {
    // Stop has already done the work below when it destroys the object itself.
    if (stopped_) return;
    // Destroyed from outside: it no longer counts nor stays listed.
    stopped_ = true;
    if (Counted()) Count(-1);
    m_IsPlaying = false;
    RemoveFromPool(this);
}

}  // namespace OrvexGames
