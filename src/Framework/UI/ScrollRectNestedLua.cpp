#include "Framework/EngineLua/EngineLua.h"
#include "Framework/EngineLua/ui/UiLua.h"
#include "Framework/UI/ScrollRectNested.h"

namespace orvex::Framework::UI {

// Scripts see the scroll view's members; the hand-over is the engine's business.
void DescribeLuaType(lua::Class<ScrollRectNested>& type) { OrvexGames::InheritLuaType<engine::ScrollRect>(type); }

}  // namespace orvex::Framework::UI
