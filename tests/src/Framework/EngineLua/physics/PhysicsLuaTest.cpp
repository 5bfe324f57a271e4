/*
 * Checks that scripts can shape 2D colliders, query them with points and rays, and convert a
 * screen point to a rectangle's local coordinates. The fixture adds the physics types to those of
 * EngineLuaTest. Tests create objects in C++ and publish them as globals, so the chunks work on
 * the very colliders that the queries search.
 */
#include <gtest/gtest.h>

#include "Framework/EngineLua/physics/PhysicsLua.h"
#include "Framework/EngineLua/scene/SceneLua.h"
#include "Framework/Lua/LuaMap.h"
#include "platform/engine/device/Screen.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/physics/Physics2D.h"
#include "platform/engine/physics/PolygonCollider2D.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/RectTransform.h"
#include "platform/engine/scene/RectTransformUtility.h"
#include "tests/src/Framework/EngineLua/EngineLuaTest.h"

namespace engine_lua_test {
namespace {

using OrvexGames::LuaMap;

class PhysicsLuaTest : public EngineLuaTest {
protected:
    PhysicsLuaTest() {
        LuaMap::RegisterType<engine::Physics2D>("Physics2D");
        // RaycastHit2D and BoxCollider2D get no short name; the scripts here meet them as query
        // results or as published objects and do not construct them.
        LuaMap::RegisterType<engine::RaycastHit2D>();
        LuaMap::RegisterType<engine::PolygonCollider2D>("PolygonCollider2D");
        LuaMap::RegisterType<engine::BoxCollider2D>();
        LuaMap::RegisterType<engine::RectTransformUtility>("RectTransformUtility");
    }
};

TEST_F(PhysicsLuaTest, ScriptsShapeCollidersAndQueryThem) {
    engine::GameObject* wall = engine::GameObject::Create("wall");
    wall->transform()->SetPosition({5, 0, 0});
    LuaMap::Register("box", wall->AddComponent<engine::BoxCollider2D>());
    LuaMap::Register("poly", engine::GameObject::Create("roof")->AddComponent<engine::PolygonCollider2D>());
    // The roof is a triangle with its base at y = 4 and its tip at (0, 6). The box, centred on the
    // wall at x = 5 and 2 wide, spans x from 4 to 6 and y from -1 to 1.
    Run("poly.points = {Vec2(-1, 4), Vec2(1, 4), Vec2(0, 6)} box.size = Vec2(2, 2)");
    // The ray to the right meets the box's left side at x = 4, so the distance is 4 and a limit of
    // 3 misses it. A miss still returns a hit object, whose collider and transform are nil. The
    // row that disables the box must follow the rays that need it, and the last row shows that the
    // box itself still answers OverlapPoint while disabled.
    const LuaCase cases[] = {
        {"return #poly.points .. ' ' .. poly.pathCount .. ' ' .. tostring(poly:GetPath(0)[3])", "3 1 (0.00, 6.00)"},
        {"return rawequal(Physics2D.OverlapPoint(Vec2(0, 5)), poly)", "true"},
        {"return Physics2D.OverlapPoint(Vec2(0, 0))", ""},
        {"local hit = Physics2D.Raycast(Vec2(0, 0), Vec2(1, 0)) "
         "return hit.transform.name .. ' ' .. hit.distance .. ' ' .. tostring(hit.point)",
         "wall 4 (4.00, 0.00)"},
        {"return Physics2D.Raycast(Vec2(0, 0), Vec2(1, 0), 3).collider", ""},
        {"return Physics2D.Raycast(Vec2(0, 0), Vec2(0, 1)).collider.name", "roof"},
        {"box.enabled = false return Physics2D.Raycast(Vec2(0, 0), Vec2(1, 0)).transform", ""},
        {"return tostring(box:OverlapPoint(Vec2(5.5, 0.5))) .. ' ' .. tostring(box.size)", "true (2.00, 2.00)"},
    };
    for (const LuaCase& c : cases) EXPECT_EQ(Run(c.code), c.expected) << c.code;
}

TEST_F(PhysicsLuaTest, ScreenPointsMeetTheirRectanglesPlane) {
    engine::Screen::SetResolution(1000, 500);
    auto* card = engine::GameObject::Create("card", engine::TransformKind::Rect);
    card->transform()->SetLocalPosition({500, 250, 0});
    // The cast is valid because the card was created with TransformKind::Rect.
    LuaMap::Register("card", static_cast<engine::RectTransform*>(card->transform()));
    // The function returns two values, whether the point meets the plane and where. With no
    // camera, the point (510, 240) minus the card's position (500, 250) gives (10, -10).
    EXPECT_EQ(Run("local onPlane, at = RectTransformUtility.ScreenPointToLocalPointInRectangle(card, Vec2(510, 240), "
                  "nil) return tostring(onPlane) .. ' ' .. tostring(at)"),
              "true (10.00, -10.00)");
}

}  // namespace
}  // namespace engine_lua_test
