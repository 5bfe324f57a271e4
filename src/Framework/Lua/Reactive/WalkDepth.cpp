/*
 * Guards each level of a nested walk, turning excessive depth or a full Lua stack into a script
 * error.
 */
#include "Framework/Lua/Reactive/WalkDepth.h"

#include <string>

#include "platform/lua/ScriptError.h"

namespace Reactive {

void WalkDepth::Enter(lua_State* L, int depth, std::string_view walk) {
    // A depth of exactly kMaxDepth still passes.
    if (depth > kMaxDepth) {
        throw lua::ScriptError(std::string(walk) + ": content nested more than " + std::to_string(kMaxDepth) +
                               " levels deep");
    }
    if (lua_checkstack(L, LUA_MINSTACK) == 0) throw lua::ScriptError(std::string(walk) + ": Lua stack overflow");
}

}  // namespace Reactive
