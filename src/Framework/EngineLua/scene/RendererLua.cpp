/*
 * Describes the renderers, the mesh filter and the sprite mask setting to Lua. Each component type
 * first takes over the description of its base, so sortingOrder, declared once on Renderer, serves
 * both sprite renderers. A property with a getter and a setter can be assigned from scripts; one
 * with a getter alone can only be read.
 */
#include <memory>
#include <utility>

#include "Framework/EngineLua/resources/ResourcesLua.h"
#include "Framework/EngineLua/scene/SceneLua.h"
#include "Framework/EngineLua/values/ValuesLua.h"
#include "platform/engine/scene/MeshFilter.h"
#include "platform/engine/scene/SpriteRenderer.h"
#include "platform/engine/scene/SpriteShapeRenderer.h"

namespace engine {

void DescribeLuaType(lua::Class<Renderer>& type) {
    OrvexGames::InheritLuaType<Component>(type);
    type.Property(
        "sortingOrder", [](const Renderer& r) { return r.sortingOrder(); },
        [](Renderer& r, int order) { r.SetSortingOrder(order); });
}

// Scripts see a mesh filter (the canvas's target, say) but not its mesh.
void DescribeLuaType(lua::Class<MeshFilter>& type) { OrvexGames::InheritLuaType<Component>(type); }

void DescribeLuaType(lua::Class<SpriteRenderer>& type) {
    OrvexGames::InheritLuaType<Renderer>(type);
    // The sprite arrives as a shared_ptr by value and is moved on into SetSprite, which spares a
    // second change of the reference count. size and bounds have no setter.
    type.Property(
            "sprite", [](const SpriteRenderer& r) { return r.sprite(); },
            [](SpriteRenderer& r, std::shared_ptr<Sprite> sprite) { r.SetSprite(std::move(sprite)); })
        .Property(
            "color", [](const SpriteRenderer& r) { return r.color(); },
            [](SpriteRenderer& r, Color color) { r.SetColor(color); })
        .Property(
            "flipX", [](const SpriteRenderer& r) { return r.flipX(); },
            [](SpriteRenderer& r, bool flip) { r.SetFlipX(flip); })
        .Property(
            "flipY", [](const SpriteRenderer& r) { return r.flipY(); },
            [](SpriteRenderer& r, bool flip) { r.SetFlipY(flip); })
        .Property(
            "maskInteraction", [](const SpriteRenderer& r) { return r.maskInteraction(); },
            [](SpriteRenderer& r, SpriteMaskInteraction interaction) { r.SetMaskInteraction(interaction); })
        .Property("size", [](const SpriteRenderer& r) { return r.size(); })
        .Property("bounds", [](const SpriteRenderer& r) { return r.bounds(); });
}

void DescribeLuaType(lua::Class<OrvexGames::LuaEnum<SpriteMaskInteraction>>& type) {
    // The strings are what scripts write. A further enumerator needs its own row here before
    // scripts can name it.
    OrvexGames::AddLuaEnumValues(type, {
                                           {"None", SpriteMaskInteraction::None},
                                           {"VisibleInsideMask", SpriteMaskInteraction::VisibleInsideMask},
                                           {"VisibleOutsideMask", SpriteMaskInteraction::VisibleOutsideMask},
                                       });
}

void DescribeLuaType(lua::Class<SpriteShapeRenderer>& type) {
    // The base is Renderer and not SpriteRenderer, so sprite, the flips and maskInteraction are
    // not offered here, and color has to be declared again.
    OrvexGames::InheritLuaType<Renderer>(type);
    type.Property(
        "color", [](const SpriteShapeRenderer& r) { return r.color(); },
        [](SpriteShapeRenderer& r, Color color) { r.SetColor(color); });
}

}  // namespace engine
