/*
 * Creates particle effects from loaded templates, keeps them in a shared list and hands their
 * handles to a pool when they end. Create builds the effect at once or suspends the calling Lua
 * worker until the template arrives; Make then fills a pooled handle and lists it. Since handles
 * are reused, each life has its own creation number, which groups and timers remember to tell a
 * new life from an old one. Recycle ends a life: it stops the timers, destroys the instance,
 * unlists the handle and pools it.
 */
#include "Framework/Utils/ParticleFX.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "Framework/Lua/ContentSeam.h"
#include "Framework/Lua/LuaMap.h"
#include "Framework/Lua/LuaReleaseList.h"
#include "Framework/Pool/TypePool.h"
#include "Framework/UI/OrvexExtensions.h"
#include "Framework/Utils/Timer.h"
#include "platform/engine/frame/Random.h"
#include "platform/engine/fx/ParticleSystem.h"
#include "platform/lua/ScriptError.h"

namespace OrvexGames {

namespace {

// Seconds assumed when particle systems sit only on children, so that there is no root lifetime to
// start from.
constexpr float kDefaultWait = 2;

std::string CouldNotFind(const std::string& address) { return "Couldn't find a prefab at '" + address + "'"; }

// The template's instance, or null when the load failed or the template is empty.
engine::GameObject* InstanceOf(const content::TemplateOperation& operation) {
    const content::Template* loaded = operation.Result();
    return loaded != nullptr ? loaded->Instantiate(nullptr) : nullptr;
}

}  // namespace

// Find returns this shared handle when nothing matches, so callers can chain calls without a null
// check.
const std::shared_ptr<ParticleFX> ParticleFX::EMPTY = std::make_shared<ParticleFX>();
// Lifetimes worked out by AutoRecycle, by address. Like the two lists below it is never freed, so
// it stays usable while other statics are destroyed at exit.
std::map<std::string, float, std::less<>>& ParticleFX::timeCache = *new std::map<std::string, float, std::less<>>();
int ParticleFX::instanceCounter = 0;
// Holds strong references: a listed effect lives on even when no script keeps its handle.
std::vector<std::shared_ptr<ParticleFX>>& ParticleFX::particleDB = *new std::vector<std::shared_ptr<ParticleFX>>();
std::vector<std::weak_ptr<content::TemplateOperation>>& ParticleFX::awaitedCreations =
    *new std::vector<std::weak_ptr<content::TemplateOperation>>();

namespace {
const LuaReleaseList::Place releasePlace(LuaReleaseList::Holder::ParticleEffects,
                                         &ParticleFX::ReleaseAwaitedCreations);
}  // namespace

lua::RawResult ParticleFX::Create(lua::CallContext& context) {
    // Checked before any C++ object exists, because a Lua error may leave by a long jump that
    // skips destructors.
    luaL_checktype(context.Thread(), 1, LUA_TSTRING);
    const std::string address = context.Get<std::string>(1);
    std::shared_ptr<content::TemplateOperation> operation = ContentSeam::Installed().Content().LoadTemplate(address);
    if (operation->IsDone()) {
        engine::GameObject* instance = InstanceOf(*operation);
        if (instance == nullptr) throw lua::ScriptError(CouldNotFind(address));
        return lua::RawResult::Value(LuaMap::ToLua(Make(address, std::move(operation), instance)));
    }
    lua::Ref worker;
    try {
        worker = LuaMap::GetCurrentWorkerHandle(true);
    } catch (const lua::ScriptError&) {
        // Nobody waits for the effect: its template is let go when it arrives.
        operation->OnCompleted([operation](content::Operation&) { operation->Release(); });
        throw;
    }
    // Drops entries whose operation is gone, so the list does not grow with each awaited creation.
    // The entries are weak; the completion callback below is what keeps an operation alive.
    std::erase_if(awaitedCreations, [](const auto& awaited) { return awaited.expired(); });
    awaitedCreations.push_back(operation);
    operation->OnCompleted([operation, address, worker](content::Operation&) {
        engine::GameObject* instance = InstanceOf(*operation);
        if (instance == nullptr) {
            operation->Release();
            LuaMap::OutputError(CouldNotFind(address));
            // The worker has already yielded, so the failure cannot be thrown at its call;
            // resuming it with nil keeps it from waiting for ever.
            LuaMap::ResumeWorkerByHandle({worker, LuaMap::ToLua(lua::Nil{})});
            return;
        }
        LuaMap::ResumeWorkerByHandle({worker, LuaMap::ToLua(Make(address, operation, instance))});
    });
    return lua::RawResult::Yield();
}

std::shared_ptr<ParticleFX> ParticleFX::Make(const std::string& address,
                                             std::shared_ptr<content::TemplateOperation> source,
                                             engine::GameObject* instance) {
    std::shared_ptr<ParticleFX> effect = TypePool::Get<ParticleFX>();
    effect->prefab = instance;
    effect->source_ = std::move(source);
    effect->id = address;
    // Both numbers start equal, but scripts can change instanceID while creationNumber_ goes on
    // naming this life. After InstanceID(7) an effect created as number 2 still has
    // creationNumber_ 2.
    effect->instanceID = effect->creationNumber_ = instanceCounter++;
    effect->IsRecycled = false;
    particleDB.push_back(effect);
    return effect;
}

// An effect must pass each filter given; a missing id or tag, -1 and a null owner mean no filter.
// With no filter at all the result is EMPTY, not every effect. The first match carries the whole
// group, so that Recycle and RecycleSmooth on it reach all matches.
std::shared_ptr<ParticleFX> ParticleFX::Find(const std::optional<std::string>& id,
                                             const std::optional<std::string>& tag, int instanceID,
                                             const engine::GameObject* owner) {
    if (!id && !tag && instanceID == -1 && owner == nullptr) return EMPTY;
    std::vector<Member> matches;
    for (const auto& effect : particleDB) {
        if (id && effect->id != id) continue;
        if (tag && effect->tag != tag) continue;
        if (instanceID != -1 && effect->instanceID != instanceID) continue;
        if (owner != nullptr && effect->owner.Get() != owner) continue;
        matches.push_back({effect, effect->creationNumber_});
    }
    if (matches.empty()) return EMPTY;
    std::shared_ptr<ParticleFX> first = matches.front().handle;
    // The first match is also in its own group and so holds a reference to itself, until the group
    // is replaced or cleared.
    first->findQueryResult = std::move(matches);
    return first;
}

void ParticleFX::RecycleAll() {
    // Works on a copy, since Recycle erases from particleDB and may take further effects with it.
    const auto live = particleDB;
    for (auto effect = live.rbegin(); effect != live.rend(); ++effect) (*effect)->Recycle();
}

void ParticleFX::CompleteAll() {
    const auto live = particleDB;
    for (auto effect = live.rbegin(); effect != live.rend(); ++effect) {
        // Completing one effect's timers can recycle others in the copy, so each is checked just
        // before its turn.
        if (!(*effect)->IsRecycled) Timer::CompleteByOwner(effect->get());
    }
}

int ParticleFX::GetActiveParticlesCount() { return static_cast<int>(particleDB.size()); }

void ParticleFX::Register(ParticleFX* item) {
    if (item == nullptr || !item->IsLive()) return;
    const auto listed = std::find_if(particleDB.begin(), particleDB.end(),
                                     [item](const auto& effect) { return effect.get() == item; });
    if (listed == particleDB.end()) particleDB.push_back(item->shared_from_this());
}

// Only unlists the effect: its instance and timers stay, but Find and RecycleAll no longer reach
// it.
void ParticleFX::Unregister(ParticleFX* item) {
    if (item == nullptr || !item->IsLive()) return;
    std::erase_if(particleDB, [item](const auto& effect) { return effect.get() == item; });
}

// No value means that no group was set; an empty list means that none of its members is still in
// the same life.
std::optional<std::vector<std::shared_ptr<ParticleFX>>> ParticleFX::FindQueryResult() const {
    if (!findQueryResult) return std::nullopt;
    std::vector<std::shared_ptr<ParticleFX>> members;
    for (const Member& member : *findQueryResult) {
        if (member.IsCurrent()) members.push_back(member.handle);
    }
    return members;
}

void ParticleFX::SetFindQueryResult(const std::optional<std::vector<ParticleFX*>>& members) {
    if (!IsLive()) return;
    if (!members) {
        findQueryResult.reset();
        return;
    }
    std::vector<Member> group;
    for (ParticleFX* member : *members) {
        // EMPTY and null entries are left out. The creation number is taken now, so a member
        // recycled later drops out of the group even if its handle is used again.
        if (member != nullptr && member != EMPTY.get()) group.push_back({member->shared_from_this(), member->creationNumber_});
    }
    findQueryResult = std::move(group);
}

void ParticleFX::Reset() {
    prefab = {};
    // Lets the template go now; the spent operation itself is dropped when the
    // handle is reused, which keeps group recycling free of its deallocation.
    if (source_ != nullptr) source_->Release();
    tag.reset();
    owner = {};
    id.reset();
    findQueryResult.reset();
    instanceID = -1;
    // Numbers start at 0, so -1 matches no life that a timer or group has remembered.
    creationNumber_ = -1;
    playbackProbability = 1;
    maxLifetime = 0;
    IsRecycled = false;
}

// Despite its name `prefab` holds the instance, not the template. The null result for an ended
// effect is what turns the placing calls below into no-ops.
engine::GameObject* ParticleFX::Instance() const { return IsLive() ? prefab.Get() : nullptr; }

ParticleFX& ParticleFX::Position(engine::Vector3 position) {
    if (engine::GameObject* instance = Instance()) instance->transform()->SetPosition(position);
    return *this;
}

ParticleFX& ParticleFX::LocalPosition(engine::Vector3 position) {
    if (engine::GameObject* instance = Instance()) instance->transform()->SetLocalPosition(position);
    return *this;
}

ParticleFX& ParticleFX::Position(const engine::Transform* transform) {
    engine::GameObject* instance = Instance();
    if (instance != nullptr && transform != nullptr) instance->transform()->SetPosition(transform->position());
    return *this;
}

ParticleFX& ParticleFX::Rotation(const engine::Transform* target) {
    engine::GameObject* instance = Instance();
    if (instance != nullptr && target != nullptr) instance->transform()->SetRotation(target->rotation());
    return *this;
}

ParticleFX& ParticleFX::Scale(engine::Vector3 scale) {
    engine::GameObject* instance = Instance();
    // Ignores scales shorter than about 0.00001, which would flatten the effect. Others multiply
    // the present scale, so calls add up: 2 scaled by 3 gives 6.
    if (instance == nullptr || scale.sqrMagnitude() < 1e-10f) return *this;
    engine::Transform* transform = instance->transform();
    transform->SetLocalScale(engine::Vector3::Scale(transform->localScale(), scale));
    return *this;
}

ParticleFX& ParticleFX::CameraCulling() { return *this; }

ParticleFX& ParticleFX::AttachTo(engine::Transform* target) {
    engine::GameObject* instance = Instance();
    if (instance != nullptr && target != nullptr) instance->transform()->SetParent(target, true);
    return *this;
}

ParticleFX& ParticleFX::InstanceID(int number) {
    if (IsLive()) instanceID = number;
    return *this;
}

ParticleFX& ParticleFX::Tag(std::optional<std::string> text) {
    if (IsLive()) tag = std::move(text);
    return *this;
}

ParticleFX& ParticleFX::Owner(engine::GameObject* object) {
    // A null object keeps the former owner.
    if (IsLive() && object != nullptr) owner = object;
    return *this;
}

ParticleFX& ParticleFX::VirtualLayerDepth(int virtualLayerDepth) {
    if (engine::GameObject* instance = Instance()) OrvexExtensions::UpdateSpriteSortOrder(instance, virtualLayerDepth);
    return *this;
}

int ParticleFX::Play() {
    // 0 and 1 are decided without a draw. The test for 0 is needed because a draw of exactly 0
    // would pass the "<=" comparison. An effect that is not shown is recycled at once.
    const bool shown = playbackProbability != 0 &&
                       (playbackProbability == 1 || engine::Random::value() <= playbackProbability);
    if (!shown) {
        Recycle();
        return -1;
    }
    if (engine::GameObject* instance = Instance()) instance->SetActive(true);
    return instanceID;
}

ParticleFX& ParticleFX::RecycleSmooth() {
    // The flag stops endless recursion when two effects' groups name each other.
    if (!IsLive() || smoothingGroup_) return *this;
    if (findQueryResult) {
        smoothingGroup_ = true;
        const std::vector<Member> group = *findQueryResult;
        for (const Member& member : group) {
            if (member.handle.get() != this && member.IsCurrent()) member.handle->RecycleSmooth();
        }
        smoothingGroup_ = false;
    }
    engine::GameObject* instance = Instance();
    if (instance == nullptr) return *this;
    auto* root = instance->GetComponent<engine::ParticleSystem>();
    const auto systems = instance->GetComponentsInChildren<engine::ParticleSystem>(true);
    if (systems.empty()) return *this;
    // Waits for the longest start lifetime, so that particles already emitted can fade out: a root
    // of 1 s with children of 0.5 s and 3 s waits 3 s.
    float wait = root != nullptr ? root->startLifetime() : kDefaultWait;
    for (engine::ParticleSystem* system : systems) {
        system->Stop();
        wait = std::max(wait, system->startLifetime());
    }
    if (root != nullptr) root->Stop();
    RecycleIn(wait);
    return *this;
}

ParticleFX& ParticleFX::Recycle() {
    if (!IsLive()) return *this;
    // Keeps the handle alive when the list drops its reference below.
    const std::shared_ptr<ParticleFX> self = shared_from_this();
    // Marked first, so that a group naming this handle again skips it.
    IsRecycled = true;
    // Takes the group out before walking it, which also ends the handle's reference to itself.
    // Members that have begun another life are passed over.
    if (const auto group = std::exchange(findQueryResult, std::nullopt)) {
        for (const Member& member : *group) {
            if (member.handle.get() != this && member.IsCurrent()) member.handle->Recycle();
        }
    }
    // Has to come before pooling, or a timer of this life could act on the next user of the
    // handle.
    Timer::StopOwnedBy(this);
    engine::Object::Destroy(prefab);
    // From the back: the newest effects go first, and RecycleAll stays linear.
    const auto listed = std::find_if(particleDB.rbegin(), particleDB.rend(),
                                     [this](const auto& effect) { return effect.get() == this; });
    // The base of a reverse iterator points one past its element, so next() is needed to erase the
    // one that was found.
    if (listed != particleDB.rend()) particleDB.erase(std::next(listed).base());
    TypePool::Recycle(self);
    // Set again because Reset clears the flag; a pooled handle must count as recycled until Make
    // reuses it.
    IsRecycled = true;
    return *this;
}

ParticleFX& ParticleFX::AutoRecycle() {
    engine::GameObject* instance = Instance();
    if (instance == nullptr) return *this;
    // Systems are measured once per address, and later effects from that address reuse the figure.
    const auto cached = id ? timeCache.find(*id) : timeCache.end();
    if (cached != timeCache.end()) {
        maxLifetime = cached->second;
    } else {
        const auto systems = instance->GetComponentsInChildren<engine::ParticleSystem>(true);
        maxLifetime = 0;
        if (!systems.empty()) {
            const auto* root = instance->GetComponent<engine::ParticleSystem>();
            // Emission time plus particle lifetime, the longest of all systems: a root of 2 s + 1
            // s and a child of 1 s + 4 s give 5 s. With no systems the result stays 0.
            maxLifetime = root != nullptr ? root->duration() + root->startLifetime() : kDefaultWait;
            for (const engine::ParticleSystem* system : systems) {
                maxLifetime = std::max(maxLifetime, system->duration() + system->startLifetime());
            }
        }
        if (id) timeCache.emplace(*id, maxLifetime);
    }
    RecycleIn(maxLifetime);
    return *this;
}

ParticleFX& ParticleFX::RecycleAfter(float timeInSec) {
    if (IsLive()) RecycleIn(timeInSec);
    return *this;
}

ParticleFX& ParticleFX::PlaybackProbability(float value) {
    if (IsLive()) playbackProbability = value;
    return *this;
}

void ParticleFX::ReleaseAwaitedCreations() {
    // Empties the list before releasing, so creations added meanwhile go into a fresh list.
    for (const auto& awaited : std::exchange(awaitedCreations, {})) {
        if (const auto operation = awaited.lock()) operation->Release();
    }
}

void ParticleFX::RecycleIn(float seconds) {
    // The task shares ownership of the handle and compares creation numbers when it fires. If it
    // was set in life 5 and the handle now serves life 9, it does nothing.
    Timer::Wait(seconds, [self = shared_from_this(), life = creationNumber_] {
        if (self->creationNumber_ == life) self->Recycle();
    })->Owner(this).Start();
}

}  // namespace OrvexGames
