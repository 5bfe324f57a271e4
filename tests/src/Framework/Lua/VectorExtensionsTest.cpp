/*
 * Checks the methods that VectorExtensions adds to vector values in Lua. A single table-driven
 * test runs each method on freshly made vectors and prints the result next to both sources, so
 * every case also proves that the method left its vector unchanged.
 */
#include <gtest/gtest.h>

#include "Framework/EngineLua/values/ValuesLua.h"
#include "Framework/Lua/LuaMap.h"
#include "Framework/Lua/VectorExtensions.h"
#include "platform/engine/values/Vector2.h"
#include "platform/engine/values/Vector3.h"
#include "support/ShellLua.h"

namespace {

using OrvexGames::LuaMap;

class VectorExtensionsTest : public testing_support::ShellLua {
protected:
    // The names given here are the globals by which the test's Lua code constructs its vectors.
    VectorExtensionsTest() {
        LuaMap::RegisterType<engine::Vector3>("Vec3");
        LuaMap::RegisterType<engine::Vector2>("Vec2");
        LuaMap::RegisterExtensionType<OrvexGames::VectorExtensions>();
    }
};

TEST_F(VectorExtensionsTest, MethodsOfVectorValuesReturnNewVectors) {
    // A two-component vector has no z to read.
    Run("function show(v) local three, z = pcall(function() return v.z end) "
        "return v.x .. ' ' .. v.y .. (three and ' ' .. z or '') end");
    for (const auto& [code, expected] : std::vector<std::pair<const char*, const char*>>{
             {"v3:SetX(9)", "9 2 3"},
             {"v3:SetY(9)", "1 9 3"},
             {"v3:SetZ(9)", "1 2 9"},
             {"v3:OffsetX(3)", "4 2 3"},
             {"v3:OffsetY(3)", "1 5 3"},
             {"v3:OffsetZ(3)", "1 2 6"},
             {"v3:ScaleX(2)", "2 2 3"},
             {"v3:ScaleY(2)", "1 4 3"},
             {"v3:ScaleZ(2)", "1 2 6"},
             {"v3:ToVec2()", "1 2"},
             {"v2:SetX(9)", "9 2"},
             {"v2:SetY(9)", "1 9"},
             {"v2:OffsetX(3)", "4 2"},
             {"v2:OffsetY(3)", "1 5"},
             {"v2:ScaleX(2)", "2 2"},
             {"v2:ScaleY(2)", "1 4"},
             {"v2:ToVec3(7)", "1 2 7"},
         }) {
        // For v3:SetX(9) the whole text is "9 2 3 | 1 2 3 | 1 2": the result, then v3 and v2 as
        // they were made. Building both again for each case keeps the cases independent.
        EXPECT_EQ(Run(std::string("v3, v2 = Vec3(1, 2, 3), Vec2(1, 2) return show(") + code +
                      ") .. ' | ' .. show(v3) .. ' | ' .. show(v2)"),
                  std::string(expected) + " | 1 2 3 | 1 2")
            << code;
    }
}

}  // namespace
