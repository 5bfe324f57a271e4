/*
 * Publishes one engine object to Lua under two names, destroys it, and checks what the host and a
 * script then see of it.
 */
#include <gtest/gtest.h>

#include "Framework/Lua/LuaMap.h"
#include "platform/engine/frame/Engine.h"
#include "platform/engine/scene/GameObject.h"
#include "support/ShellLua.h"

namespace {

using OrvexGames::LuaMap;

class EngineObjectsTest : public testing_support::ShellLua {
protected:
    EngineObjectsTest() {
        lua::Class<engine::GameObject>(LuaMap::Lua(), "GameObject")
            .Property("name", [](const engine::GameObject& object) { return object.name(); });
        // Takes a pointer, so a destroyed object can arrive as nullptr; the `name` property takes
        // a reference and raises instead.
        LuaMap::RegisterFunction("isNull",
                                 [](const engine::GameObject* object) { return object == nullptr; });
    }
    engine::Engine engine;
};

TEST_F(EngineObjectsTest, ADestroyedObjectIsNullForTheHostAndKeepsItsIdentityInLua) {
    engine::GameObject* object = engine::GameObject::Create("box");
    LuaMap::Register("a", object);
    LuaMap::Register("b", object);
    EXPECT_EQ(Run("return rawequal(a, b) and a.name"), "box");
    engine::Object::Destroy(object);
    // The frame after `Destroy` carries out the destruction, so the checks have to come after it.
    engine.Tick(0.25f);
    EXPECT_EQ(Run("return isNull(a)"), "true");
    EXPECT_EQ(Run("local ok, e = pcall(function() return a.name end) return e"),
              "bad argument #1 to '?' (GameObject has been destroyed)");
}

}  // namespace
