/*
 * Declares the Lua side of the ui types, so that binding sources can mention them without their
 * full headers. Each class has a forward declaration, a Lua name and a DescribeLuaType overload,
 * and a new one needs all three. The overloads are defined in the sources beside this header,
 * grouped into canvas, controls, graphics and layout.
 */
#pragma once

#include "Framework/EngineLua/EngineLua.h"

// The Lua faces of the engine's ui wing.

namespace engine {
class AspectRatioFitter;
class Button;
class Canvas;
struct ColorBlock;
class Dropdown;
class Graphic;
class GridLayoutGroup;
class HorizontalLayoutGroup;
class Image;
class InputField;
class LayoutGroup;
class MaskableGraphic;
class RawImage;
class ScrollRect;
class Selectable;
class Slider;
class Text;
class Toggle;
class UiAction;
class UiText;
class VerticalLayoutGroup;
class WorldText;
}  // namespace engine

ENGINE_LUA_TYPE_NAME(AspectRatioFitter)
ENGINE_LUA_TYPE_NAME(Button)
ENGINE_LUA_TYPE_NAME(Canvas)
ENGINE_LUA_TYPE_NAME(Dropdown)
ENGINE_LUA_TYPE_NAME(Graphic)
ENGINE_LUA_TYPE_NAME(GridLayoutGroup)
ENGINE_LUA_TYPE_NAME(HorizontalLayoutGroup)
ENGINE_LUA_TYPE_NAME(Image)
ENGINE_LUA_TYPE_NAME(InputField)
ENGINE_LUA_TYPE_NAME(LayoutGroup)
ENGINE_LUA_TYPE_NAME(MaskableGraphic)
ENGINE_LUA_TYPE_NAME(RawImage)
ENGINE_LUA_TYPE_NAME(ScrollRect)
ENGINE_LUA_TYPE_NAME(Selectable)
ENGINE_LUA_TYPE_NAME(Slider)
ENGINE_LUA_TYPE_NAME(Text)
ENGINE_LUA_TYPE_NAME(Toggle)
ENGINE_LUA_TYPE_NAME(UiText)
ENGINE_LUA_TYPE_NAME(VerticalLayoutGroup)
ENGINE_LUA_TYPE_NAME(WorldText)
template <>
struct OrvexGames::LuaTypeName<engine::ColorBlock> {
    static constexpr const char* value = "engine.UI.ColorBlock";
};
// An explicit specialisation must be declared before the first use that would instantiate the
// general template. These two therefore belong in the header, where each source that includes it
// sees them.
template <>
struct OrvexGames::LuaTypeName<engine::UiAction> {
    // Scripts know this type as Action, without the Ui of the C++ name, so search the scripts for
    // "engine.UI.Action".
    static constexpr const char* value = "engine.UI.Action";
};

namespace engine {
// The overloads share one name and differ only in the argument of lua::Class, so their order here
// does not matter. The base of each type is chosen in its definition and cannot be seen from these
// declarations.
void DescribeLuaType(lua::Class<AspectRatioFitter>& type);
void DescribeLuaType(lua::Class<Button>& type);
void DescribeLuaType(lua::Class<Canvas>& type);
void DescribeLuaType(lua::Class<ColorBlock>& type);
void DescribeLuaType(lua::Class<Dropdown>& type);
void DescribeLuaType(lua::Class<Graphic>& type);
void DescribeLuaType(lua::Class<MaskableGraphic>& type);
void DescribeLuaType(lua::Class<GridLayoutGroup>& type);
void DescribeLuaType(lua::Class<HorizontalLayoutGroup>& type);
void DescribeLuaType(lua::Class<Image>& type);
void DescribeLuaType(lua::Class<InputField>& type);
void DescribeLuaType(lua::Class<LayoutGroup>& type);
void DescribeLuaType(lua::Class<RawImage>& type);
void DescribeLuaType(lua::Class<ScrollRect>& type);
void DescribeLuaType(lua::Class<Selectable>& type);
void DescribeLuaType(lua::Class<Slider>& type);
void DescribeLuaType(lua::Class<Text>& type);
void DescribeLuaType(lua::Class<Toggle>& type);
void DescribeLuaType(lua::Class<UiAction>& type);
void DescribeLuaType(lua::Class<UiText>& type);
void DescribeLuaType(lua::Class<VerticalLayoutGroup>& type);
void DescribeLuaType(lua::Class<WorldText>& type);
}  // namespace engine
