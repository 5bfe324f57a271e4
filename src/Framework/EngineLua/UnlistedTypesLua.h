#pragma once

namespace engine {

// Registers the engine types that scripts receive (views hand them out, typed
// getters return them) but that have no global of their own, under their full
// names, so that they reach Lua as their own kinds.
void RegisterUnlistedLuaTypes();

}  // namespace engine
