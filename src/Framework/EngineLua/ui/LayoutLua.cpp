/*
 * Describes the layout groups and the aspect ratio fitter to Lua. LayoutGroup supplies padding to
 * all three groups, but each group declares spacing itself, because its type differs: a float for
 * rows and columns, a Vector2 for the grid.
 */
#include "Framework/EngineLua/scene/SceneLua.h"
#include "Framework/EngineLua/ui/UiLua.h"
#include "Framework/EngineLua/values/ValuesLua.h"
#include "platform/engine/ui/AspectRatioFitter.h"
#include "platform/engine/ui/GridLayoutGroup.h"
#include "platform/engine/ui/HorizontalLayoutGroup.h"
#include "platform/engine/ui/VerticalLayoutGroup.h"

namespace engine {

void DescribeLuaType(lua::Class<LayoutGroup>& type) {
    OrvexGames::InheritLuaType<Component>(type);
    // The padding travels by value, so a script that wants to change one side reads it, alters
    // that side and assigns the whole RectOffset back.
    type.Property(
        "padding", [](const LayoutGroup& g) { return g.padding(); },
        [](LayoutGroup& g, RectOffset padding) { g.SetPadding(padding); });
}

void DescribeLuaType(lua::Class<VerticalLayoutGroup>& type) {
    OrvexGames::InheritLuaType<LayoutGroup>(type);
    type.Property(
        "spacing", [](const VerticalLayoutGroup& g) { return g.spacing(); },
        [](VerticalLayoutGroup& g, float spacing) { g.SetSpacing(spacing); });
}

void DescribeLuaType(lua::Class<HorizontalLayoutGroup>& type) {
    OrvexGames::InheritLuaType<LayoutGroup>(type);
    type.Property(
        "spacing", [](const HorizontalLayoutGroup& g) { return g.spacing(); },
        [](HorizontalLayoutGroup& g, float spacing) { g.SetSpacing(spacing); });
}

void DescribeLuaType(lua::Class<GridLayoutGroup>& type) {
    OrvexGames::InheritLuaType<LayoutGroup>(type);
    // A script must pass a Vector2 as spacing here; a plain number fits only the other two groups.
    type.Property(
            "cellSize", [](const GridLayoutGroup& g) { return g.cellSize(); },
            [](GridLayoutGroup& g, Vector2 size) { g.SetCellSize(size); })
        .Property(
            "spacing", [](const GridLayoutGroup& g) { return g.spacing(); },
            [](GridLayoutGroup& g, Vector2 spacing) { g.SetSpacing(spacing); });
}

void DescribeLuaType(lua::Class<AspectRatioFitter>& type) {
    // The fitter is no LayoutGroup, so it has neither padding nor spacing.
    OrvexGames::InheritLuaType<Component>(type);
    type.Property(
        "aspectRatio", [](const AspectRatioFitter& f) { return f.aspectRatio(); },
        [](AspectRatioFitter& f, float ratio) { f.SetAspectRatio(ratio); });
}

}  // namespace engine
