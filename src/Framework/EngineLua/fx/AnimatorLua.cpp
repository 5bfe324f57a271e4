#include <string>

#include "Framework/EngineLua/fx/FxLua.h"
#include "Framework/EngineLua/scene/SceneLua.h"
#include "platform/engine/fx/Animator.h"

namespace engine {

void DescribeLuaType(lua::Class<Animator>& type) {
    OrvexGames::InheritLuaType<Component>(type);
    type.Method("SetTrigger", &Animator::SetTrigger)
        .Method("ResetTrigger", &Animator::ResetTrigger)
        .Method("Play", &Animator::Play, lua::Defaults{-1, 0.0f});
}

}  // namespace engine
