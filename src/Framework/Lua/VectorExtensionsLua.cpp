// The Lua face of VectorExtensions: methods of "Vec3" and "Vec2" values.
#include "Framework/Lua/VectorExtensions.h"

#include "platform/lua/Class.h"

namespace OrvexGames {

namespace {
// The overload for each vector type.
using On3 = VectorExtensions::Vector3 (*)(VectorExtensions::Vector3, float);
using On2 = VectorExtensions::Vector2 (*)(VectorExtensions::Vector2, float);
}  // namespace

// SetX, OffsetX, ScaleX and their Y forms exist for both vector types, so a bare &SetX names two
// functions; On3 or On2 picks the one whose receiver matches the type being extended. The Z
// methods take Vector3 only, so Vector2 gets none.
void VectorExtensions::RegisterExtensions(lua_State* L) {
    lua::Extend<Vector3>(L, "SetX", On3{&SetX});
    lua::Extend<Vector3>(L, "SetY", On3{&SetY});
    lua::Extend<Vector3>(L, "SetZ", On3{&SetZ});
    lua::Extend<Vector2>(L, "SetX", On2{&SetX});
    lua::Extend<Vector2>(L, "SetY", On2{&SetY});
    lua::Extend<Vector3>(L, "OffsetX", On3{&OffsetX});
    lua::Extend<Vector3>(L, "OffsetY", On3{&OffsetY});
    lua::Extend<Vector3>(L, "OffsetZ", On3{&OffsetZ});
    lua::Extend<Vector2>(L, "OffsetX", On2{&OffsetX});
    lua::Extend<Vector2>(L, "OffsetY", On2{&OffsetY});
    lua::Extend<Vector3>(L, "ScaleX", On3{&ScaleX});
    lua::Extend<Vector3>(L, "ScaleY", On3{&ScaleY});
    lua::Extend<Vector3>(L, "ScaleZ", On3{&ScaleZ});
    lua::Extend<Vector2>(L, "ScaleX", On2{&ScaleX});
    lua::Extend<Vector2>(L, "ScaleY", On2{&ScaleY});
    // The first type is the receiver, not the result: ToVec2 extends Vector3. Neither conversion
    // is overloaded, so no cast is needed.
    lua::Extend<Vector3>(L, "ToVec2", &ToVec2);
    lua::Extend<Vector2>(L, "ToVec3", &ToVec3);
}

}  // namespace OrvexGames
