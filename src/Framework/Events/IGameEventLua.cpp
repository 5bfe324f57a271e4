#include "Framework/Events/IGameEvent.h"
#include "platform/lua/Class.h"

namespace OrvexGames {

// No members: scripts only pass participants back to the bus, as observers.
void DescribeLuaType(lua::Class<IGameEvent>&) {}

}  // namespace OrvexGames
