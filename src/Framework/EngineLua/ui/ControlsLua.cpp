/*
 * Describes the interactive controls to Lua. Button, Toggle, InputField, Dropdown and Slider build
 * on Selectable, which supplies interactable and colors; ScrollRect builds directly on Component
 * and has neither. Controls that hold a value offer it as a property, beside a WithoutNotify
 * method for setting it quietly. ColorBlock and UiAction are the types that scripts can create
 * here.
 */
#include <functional>
#include <string>
#include <utility>

#include "Framework/EngineLua/scene/SceneLua.h"
#include "Framework/EngineLua/ui/UiLua.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/ColorBlock.h"
#include "platform/engine/ui/Dropdown.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/engine/ui/UiAction.h"

namespace engine {

void DescribeLuaType(lua::Class<Selectable>& type) {
    OrvexGames::InheritLuaType<Component>(type);
    // The colors getter returns a copy of the block. To change one colour, a script reads colors,
    // alters the field and assigns the block back; without the last step the control keeps its old
    // colours.
    type.Property(
            "interactable", [](const Selectable& s) { return s.interactable(); },
            [](Selectable& s, bool on) { s.SetInteractable(on); })
        .Property(
            "colors", [](const Selectable& s) { return s.colors(); },
            [](Selectable& s, const ColorBlock& colors) { s.SetColors(colors); });
}

void DescribeLuaType(lua::Class<ColorBlock>& type) {
    // A new block starts with whatever ColorBlock's default constructor sets, so a script has to
    // fill in only the fields that should differ.
    type.Constructor([] { return ColorBlock(); })
        .Property("normalColor", &ColorBlock::normalColor)
        .Property("highlightedColor", &ColorBlock::highlightedColor)
        .Property("pressedColor", &ColorBlock::pressedColor)
        .Property("selectedColor", &ColorBlock::selectedColor)
        .Property("disabledColor", &ColorBlock::disabledColor)
        .Property("colorMultiplier", &ColorBlock::colorMultiplier)
        .Property("fadeDuration", &ColorBlock::fadeDuration);
}

void DescribeLuaType(lua::Class<UiAction>& type) {
    // The script's function is held as a std::function<void()>, so it is called without arguments
    // and gives nothing back.
    type.Constructor([](std::function<void()> action) { return UiAction(std::move(action)); })
        .Method("Invoke", &UiAction::Invoke);
}

// A button adds nothing to Selectable here; in particular, it has no property for its click
// handler.
void DescribeLuaType(lua::Class<Button>& type) { OrvexGames::InheritLuaType<Selectable>(type); }

void DescribeLuaType(lua::Class<Toggle>& type) {
    OrvexGames::InheritLuaType<Selectable>(type);
    type.Property(
            "isOn", [](const Toggle& t) { return t.isOn(); }, [](Toggle& t, bool on) { t.SetIsOn(on); })
        .Method("SetIsOnWithoutNotify", &Toggle::SetIsOnWithoutNotify);
}

void DescribeLuaType(lua::Class<InputField>& type) {
    OrvexGames::InheritLuaType<Selectable>(type);
    // Both text setters take the string by value so that it can be moved on instead of copied
    // again. isFocused is for reading only; scripts ask for focus through the two methods after
    // it.
    type.Property(
            "text", [](const InputField& f) { return f.text(); },
            [](InputField& f, std::string text) { f.SetText(std::move(text)); })
        .Method("SetTextWithoutNotify", [](InputField& f, std::string text) { f.SetTextWithoutNotify(std::move(text)); })
        .Property("isFocused", [](const InputField& f) { return f.isFocused(); })
        .Method("Select", &InputField::Select)
        .Method("ActivateInputField", &InputField::ActivateInputField);
}

void DescribeLuaType(lua::Class<Dropdown>& type) {
    OrvexGames::InheritLuaType<Selectable>(type);
    // Scripts learn how many options there are, but this description does not give them the
    // options themselves. The cast turns the unsigned size into an int, the type value also has.
    type.Property(
            "value", [](const Dropdown& d) { return d.value(); }, [](Dropdown& d, int value) { d.SetValue(value); })
        .Method("SetValueWithoutNotify", &Dropdown::SetValueWithoutNotify)
        .Property("optionCount", [](const Dropdown& d) { return static_cast<int>(d.options().size()); });
}

void DescribeLuaType(lua::Class<Slider>& type) {
    OrvexGames::InheritLuaType<Selectable>(type);
    // The value and both limits are floats, unlike the int value of Dropdown.
    type.Property(
            "value", [](const Slider& s) { return s.value(); }, [](Slider& s, float value) { s.SetValue(value); })
        .Property(
            "minValue", [](const Slider& s) { return s.minValue(); }, [](Slider& s, float min) { s.SetMinValue(min); })
        .Property(
            "maxValue", [](const Slider& s) { return s.maxValue(); }, [](Slider& s, float max) { s.SetMaxValue(max); })
        .Method("SetValueWithoutNotify", &Slider::SetValueWithoutNotify);
}

void DescribeLuaType(lua::Class<ScrollRect>& type) {
    OrvexGames::InheritLuaType<Component>(type);
    // content has no setter, so scripts can scroll the content but not exchange it through this
    // property.
    type.Property("content", [](const ScrollRect& s) { return s.content(); })
        .Property(
            "verticalNormalizedPosition", [](const ScrollRect& s) { return s.verticalNormalizedPosition(); },
            [](ScrollRect& s, float position) { s.SetVerticalNormalizedPosition(position); })
        .Property(
            "horizontalNormalizedPosition", [](const ScrollRect& s) { return s.horizontalNormalizedPosition(); },
            [](ScrollRect& s, float position) { s.SetHorizontalNormalizedPosition(position); });
}

}  // namespace engine
