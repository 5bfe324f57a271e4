#include "Framework/EngineLua/scene/SceneLua.h"
#include "Framework/Events/OrvexAnimationEventSupport.h"

// A component with the animation-event operations of its object.
void DescribeLuaType(lua::Class<OrvexAnimationEventSupport>& type) {
    OrvexGames::InheritLuaType<engine::Component>(type);
    type.Method("Emit", &OrvexAnimationEventSupport::Emit)
        .Method("On", &OrvexAnimationEventSupport::On)
        .Method("UnsubscribeAll", &OrvexAnimationEventSupport::UnsubscribeAll);
}
