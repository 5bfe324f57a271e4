#pragma once

#include <lua.hpp>

#include <memory>

#include "Framework/Lua/Reactive/ITableLikeWrapper.h"
#include "platform/lua/Ref.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace OrvexGames {

// Animations described by one option table (position, jump, rotation, scale,
// volume, UI alpha and colour, callbacks, delay, nested tables) built into one
// sequence; scripts call these as methods of components, objects and tweens.
class ComponentTweens {
public:
    using TweenPtr = std::shared_ptr<tween::Tween>;
    using ITableLikeWrapper = Reactive::ITableLikeWrapper;

    // The sequence the option table makes on the component, or none.
    static TweenPtr Tween(engine::Component& component, const lua::Ref& options);
    // The same on the object's transform.
    static TweenPtr Tween(engine::GameObject& object, const lua::Ref& options);
    // Appends `next` (an option table, a tween, a function or seconds) after
    // the tween; returns the sequence appended to.
    static TweenPtr AfterThat(const TweenPtr& tween, const lua::Ref& next);
    static void Kill(const TweenPtr& tween, bool complete);
    static void KillTweens(engine::Component& component, bool complete);

    static void RegisterExtensions(lua_State* L);

private:
    using SequencePtr = std::shared_ptr<tween::Sequence>;
    // `depth`: how many tables enclose this one (a table may hold itself).
    static SequencePtr TweenInternal(engine::Component& component, ITableLikeWrapper& options, SequencePtr current,
                                     int depth = 0);
};

}  // namespace OrvexGames
