/*
 * Describes Ray to Lua: built from an origin and a direction, both required, with the two fields
 * and GetPoint.
 */
#include "Framework/EngineLua/values/ValuesLua.h"
#include "platform/engine/values/Ray.h"

namespace engine {

void DescribeLuaType(lua::Class<Ray>& type) {
    type.Constructor([](Vector3 origin, Vector3 direction) { return Ray(origin, direction); })
        .Property("origin", &Ray::origin)
        .Property("direction", &Ray::direction)
        .Method("GetPoint", &Ray::GetPoint);
}

}  // namespace engine
