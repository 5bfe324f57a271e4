/*
 * Binds the particle-effect handle to Lua through small adapters between the C++ signatures and
 * what scripts hold. Fluent calls give back a C++ reference, which Self turns into shared
 * ownership before it reaches the script, while Play is bound directly because its result is a
 * number. Setters that write a field themselves check IsLive first; those for the tag and the
 * search group pass the value to a member function of the handle.
 */
#include "Framework/EngineLua/EngineLua.h"
#include "Framework/Utils/ParticleFX.h"
#include "platform/lua/Class.h"

namespace OrvexGames {

namespace {

// Needs a handle that a shared_ptr already owns; otherwise shared_from_this throws
// std::bad_weak_ptr. The result joins that ownership, so the object outlives its recycling for as
// long as a script keeps it.
std::shared_ptr<ParticleFX> Self(ParticleFX& effect) { return effect.shared_from_this(); }

}  // namespace

// Scripts reach "ParticleFX": Create and the operations on the live effects,
// and on each handle its fields and fluent calls, which return the handle.
// The fields the pool relies on (prefab, instanceID, IsRecycled) are read-only.
void DescribeLuaType(lua::Class<ParticleFX>& type) {
    InheritLuaType<IGameEvent>(type);
    lua_State* L = type.State();
    // Create works on the raw call context and may make the calling worker wait, so it is not
    // bound through Static. AddStatic gets no function argument and relies on the callback just
    // pushed: nothing that changes the stack may come between the two.
    lua::PushRawCallback(L, &ParticleFX::Create);
    lua::TypeTable::AddStatic(L, lua::TypeOf<ParticleFX>(), lua::TypeTable::Members::Methods, "Create");
    // The defaults for Find stand for trailing arguments left out and are the values that mean no
    // filter. Find(nil, "hit") searches with no id, the tag "hit", number -1 and a null owner, so
    // the tag alone decides.
    type.StaticProperty("EMPTY", [] { return ParticleFX::EMPTY; })
        .Static("Find",
                [](std::optional<std::string> id, std::optional<std::string> tag, int instanceID,
                   const engine::GameObject* owner) { return ParticleFX::Find(id, tag, instanceID, owner); },
                lua::Defaults<int, const engine::GameObject*>(-1, nullptr))
        .Static("RecycleAll", &ParticleFX::RecycleAll)
        .Static("CompleteAll", &ParticleFX::CompleteAll)
        .Static("GetActiveParticlesCount", &ParticleFX::GetActiveParticlesCount)
        .Static("Register", &ParticleFX::Register)
        .Static("Unregister", &ParticleFX::Unregister)
        .Property("prefab", [](const ParticleFX& effect) { return effect.prefab.Get(); })
        .Property("instanceID", [](const ParticleFX& effect) { return effect.instanceID; })
        .Property("IsRecycled", [](const ParticleFX& effect) { return effect.IsRecycled; })
        .Property(
            "tag", [](const ParticleFX& effect) { return effect.tag; },
            [](ParticleFX& effect, std::optional<std::string> tag) { effect.Tag(std::move(tag)); })
        .Property(
            "owner", [](const ParticleFX& effect) { return effect.owner.Get(); },
            [](ParticleFX& effect, engine::GameObject* owner) {
                // Past this check, assigning nil clears the owner, whereas the Owner method keeps
                // it.
                if (!effect.IsLive()) return;
                effect.owner = owner;
            })
        .Property(
            "id", [](const ParticleFX& effect) { return effect.id; },
            [](ParticleFX& effect, std::optional<std::string> id) {
                if (!effect.IsLive()) return;
                effect.id = std::move(id);
            })
        .Property(
            "maxLifetime", [](const ParticleFX& effect) { return effect.maxLifetime; },
            [](ParticleFX& effect, float seconds) {
                // Without this check, a script still holding a recycled handle could alter an
                // object that waits in the pool for its next effect.
                if (!effect.IsLive()) return;
                effect.maxLifetime = seconds;
            })
        .Property(
            "findQueryResult", [](const ParticleFX& effect) { return effect.FindQueryResult(); },
            [](ParticleFX& effect, const std::optional<std::vector<ParticleFX*>>& members) {
                // Reading the property back can give fewer members than were assigned, as those
                // recycled or reused in between drop out.
                effect.SetFindQueryResult(members);
            })
        .Method("Reset",
                [](ParticleFX& effect) {
                    if (!effect.IsLive()) return;
                    effect.Reset();
                })
        // A vector or a transform.
        .Method("Position",
                [](ParticleFX& effect, lua_State* S) {
                    // Index 1 is the effect itself, so the argument sits at 2. The vector is
                    // tested first; whatever is not one goes to the transform check.
                    if (lua::Stack<engine::Vector3>::Is(S, 2)) {
                        effect.Position(lua::Stack<engine::Vector3>::Check(S, 2));
                    } else {
                        effect.Position(lua::Stack<engine::Transform*>::Check(S, 2));
                    }
                    return Self(effect);
                })
        .Method("LocalPosition",
                [](ParticleFX& effect, engine::Vector3 position) { return Self(effect.LocalPosition(position)); })
        .Method("Rotation",
                [](ParticleFX& effect, const engine::Transform* target) { return Self(effect.Rotation(target)); })
        .Method("Scale", [](ParticleFX& effect, engine::Vector3 scale) { return Self(effect.Scale(scale)); })
        .Method("CameraCulling", [](ParticleFX& effect) { return Self(effect.CameraCulling()); })
        .Method("AttachTo", [](ParticleFX& effect, engine::Transform* target) { return Self(effect.AttachTo(target)); })
        .Method("InstanceID", [](ParticleFX& effect, int number) { return Self(effect.InstanceID(number)); })
        .Method("Tag",
                [](ParticleFX& effect, std::optional<std::string> tag) { return Self(effect.Tag(std::move(tag))); })
        .Method("Owner", [](ParticleFX& effect, engine::GameObject* owner) { return Self(effect.Owner(owner)); })
        .Method("VirtualLayerDepth",
                [](ParticleFX& effect, int depth) { return Self(effect.VirtualLayerDepth(depth)); })
        .Method("Play", &ParticleFX::Play)
        .Method("RecycleSmooth", [](ParticleFX& effect) { return Self(effect.RecycleSmooth()); })
        .Method("Recycle", [](ParticleFX& effect) { return Self(effect.Recycle()); })
        .Method("AutoRecycle", [](ParticleFX& effect) { return Self(effect.AutoRecycle()); })
        .Method("RecycleAfter", [](ParticleFX& effect, float seconds) { return Self(effect.RecycleAfter(seconds)); })
        .Method("PlaybackProbability",
                [](ParticleFX& effect, float value) { return Self(effect.PlaybackProbability(value)); });
}

}  // namespace OrvexGames
