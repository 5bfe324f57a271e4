#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Framework/Pool/ITypePool.h"
#include "Framework/Utils/IParticleFX.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/scene/Handle.h"
#include "platform/lua/Function.h"

namespace lua {
template <class T>
class Class;
}

namespace OrvexGames {

// A pooled handle of one particle effect, an instance of an effect template:
//     ParticleFX.Create("Fx/Sparks"):Position(at):Tag("hit"):Play()
// The handles of live effects (created and not yet recycled) are listed, so
// that scripts find them by address, tag, number or owner and recycle or
// complete them in groups. A recycled handle goes back to the type pool, and a
// later Create may hand it out again. The empty handle stands for no effect:
// nothing changes it.
class ParticleFX final : public ITypePool,
                         public IParticleFX,
                         public std::enable_shared_from_this<ParticleFX> {
public:
    static constexpr const char* kLuaName = "OrvexGames.ParticleFX";

    // What a search that finds nothing returns; never listed, never pooled.
    static const std::shared_ptr<ParticleFX> EMPTY;

    // The effect's instance in the scene.
    engine::Handle<engine::GameObject> prefab;
    // The effect's number; -1 when unset.
    int instanceID = -1;
    std::optional<std::string> tag;
    engine::Handle<engine::GameObject> owner;
    // The content address the effect was made from.
    std::optional<std::string> id;
    // The natural lifetime in seconds, as AutoRecycle computed it.
    float maxLifetime = 0;
    // Recycled and not reused since.
    bool IsRecycled = false;

    // Instantiates the template at the address: the handle at once when the
    // template is loaded; otherwise the calling worker waits and resumes with
    // the handle, or with nil when no effect could be made.
    static lua::RawResult Create(lua::CallContext& context);
    // A new live effect of the instance that the template at `address` made.
    static std::shared_ptr<ParticleFX> Make(const std::string& address,
                                            std::shared_ptr<content::TemplateOperation> source,
                                            engine::GameObject* instance);
    // The first live effect that matches every filter given (a filter is given
    // when not nil, an instanceID not -1), carrying all matches as its group;
    // else EMPTY.
    static std::shared_ptr<ParticleFX> Find(const std::optional<std::string>& id, const std::optional<std::string>& tag,
                                            int instanceID, const engine::GameObject* owner);
    // From the last live effect to the first.
    static void RecycleAll();
    // Fires the timer tasks of every live effect, from the last to the first.
    static void CompleteAll();
    static int GetActiveParticlesCount();
    // List and delist a live effect; EMPTY and recycled handles are refused.
    static void Register(ParticleFX* item);
    static void Unregister(ParticleFX* item);
    // Lets go of the creations that workers wait for, with their workers
    // (when the Lua state closes).
    static void ReleaseAwaitedCreations();

    // The group of the search that returned this handle: its members that
    // were neither recycled nor reused since; none without a search.
    std::optional<std::vector<std::shared_ptr<ParticleFX>>> FindQueryResult() const;
    void SetFindQueryResult(const std::optional<std::vector<ParticleFX*>>& members);

    void Reset() override;
    // Neither the empty handle nor a recycled one: its fields may change.
    bool IsLive() const { return this != EMPTY.get() && !IsRecycled; }

    ParticleFX& Position(engine::Vector3 position) override;
    ParticleFX& LocalPosition(engine::Vector3 position) override;
    ParticleFX& Position(const engine::Transform* transform) override;
    ParticleFX& Rotation(const engine::Transform* target) override;
    // Multiplies the local scale, unless `scale` is the zero vector.
    ParticleFX& Scale(engine::Vector3 scale) override;
    ParticleFX& CameraCulling() override;
    ParticleFX& AttachTo(engine::Transform* target) override;
    ParticleFX& InstanceID(int instanceID) override;
    ParticleFX& Tag(std::optional<std::string> tag) override;
    // Nil keeps the owner.
    ParticleFX& Owner(engine::GameObject* owner) override;
    // Lowers every renderer's sorting order by depth × 500; calls add up.
    ParticleFX& VirtualLayerDepth(int virtualLayerDepth) override;
    // Shows the effect with the playback probability; an effect not shown is
    // recycled and gives -1.
    int Play() override;
    // Stops the particle systems, lets their particles play out, then recycles.
    ParticleFX& RecycleSmooth() override;
    // With its group; destroys the instance.
    ParticleFX& Recycle() override;
    // After the natural lifetime of the effect's template.
    ParticleFX& AutoRecycle() override;
    ParticleFX& RecycleAfter(float timeInSec) override;
    ParticleFX& PlaybackProbability(float value) override;

private:
    // A member of a group, known by the number it was created with: a
    // member reused for another effect since has another one.
    struct Member {
        std::shared_ptr<ParticleFX> handle;
        int creationNumber;
        bool IsCurrent() const { return !handle->IsRecycled && handle->creationNumber_ == creationNumber; }
    };

    // The instance, while the handle is live and the instance exists.
    engine::GameObject* Instance() const;
    // A timer task owned by the handle that recycles it after `seconds`.
    void RecycleIn(float seconds);

    // Never destroyed, as the live effects hold content that may end first.
    static std::map<std::string, float, std::less<>>& timeCache;
    static int instanceCounter;
    static std::vector<std::shared_ptr<ParticleFX>>& particleDB;
    static std::vector<std::weak_ptr<content::TemplateOperation>>& awaitedCreations;

    float playbackProbability = 1;
    std::optional<std::vector<Member>> findQueryResult;
    std::shared_ptr<content::TemplateOperation> source_;  // holds the template while the instance lives
    int creationNumber_ = -1;
    bool smoothingGroup_ = false;  // RecycleSmooth walks the group now
};

void DescribeLuaType(lua::Class<ParticleFX>& type);

}  // namespace OrvexGames
