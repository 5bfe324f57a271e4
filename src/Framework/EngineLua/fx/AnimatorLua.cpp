/*
 * Lets scripts drive an Animator, on top of what they get from Component.
 */
#include <string>

#include "Framework/EngineLua/fx/FxLua.h"
#include "Framework/EngineLua/scene/SceneLua.h"
#include "platform/engine/fx/Animator.h"

namespace engine {

void DescribeLuaType(lua::Class<Animator>& type) {
    OrvexGames::InheritLuaType<Component>(type);
    // Play's last two arguments may be left out and become -1 and 0. The script method Update
    // calls Animator::Advance, so look for that name in the engine.
    type.Method("SetTrigger", &Animator::SetTrigger)
        .Method("ResetTrigger", &Animator::ResetTrigger)
        .Method("Play", &Animator::Play, lua::Defaults{-1, 0.0f})
        .Static("StringToHash", [](const std::string& name) { return Animator::StringToHash(name); })
        .Property(
            "speed", [](const Animator& a) { return a.speed(); }, [](Animator& a, float speed) { a.SetSpeed(speed); })
        .Method("Rebind", &Animator::Rebind)
        .Method("Update", &Animator::Advance);
}

}  // namespace engine
