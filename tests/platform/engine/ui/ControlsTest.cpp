/*
 * Checks how controls take values and whom they tell. UserActions stands for the user: its calls
 * go to the control, which runs its listeners, and these append to the fixture's list, so one
 * comparison covers both which listeners ran and in what order. Setters that do not notify are
 * used to prepare a state without adding to that list.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/frame/Engine.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Dropdown.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/engine/ui/UiText.h"
#include "platform/engine/ui/UserActions.h"

namespace engine_test {
namespace {

using engine::GameObject;
using engine::UserActions;
using ::testing::ElementsAre;

class ControlsTest : public ::testing::Test {
protected:
    // Members are built in this order, so the engine exists before the object is created.
    engine::Engine engine;
    GameObject* object = GameObject::Create("Play");
    std::vector<std::string> heard;
};

TEST_F(ControlsTest, PersistentListenersStayWhenRunTimeOnesAreRemoved) {
    auto* button = object->AddComponent<engine::Button>();
    button->onClick().AddPersistentListener([this] { heard.push_back("template"); });
    button->onClick().AddListener([this] { heard.push_back("old"); });
    // Drops "old" but leaves the persistent listener, which still runs ahead of the one added
    // afterwards.
    button->onClick().RemoveAllListeners();
    button->onClick().AddListener([this] { heard.push_back("new"); });

    EXPECT_TRUE(UserActions::Click(*button));
    EXPECT_THAT(heard, ElementsAre("template", "new"));
}

TEST_F(ControlsTest, OnlyNotifyingSettersCallTheListeners) {
    auto* toggle = object->AddComponent<engine::Toggle>();
    auto* field = object->AddComponent<engine::InputField>();
    auto* dropdown = object->AddComponent<engine::Dropdown>();
    auto* slider = object->AddComponent<engine::Slider>();
    toggle->onValueChanged().AddListener([this](bool on) { heard.push_back(on ? "on" : "off"); });
    field->onValueChanged().AddListener([this](const std::string& text) { heard.push_back("typed " + text); });
    field->onEndEdit().AddListener([this](const std::string& text) { heard.push_back("ended " + text); });
    dropdown->onValueChanged().AddListener([this](int index) { heard.push_back("picked " + std::to_string(index)); });
    slider->onValueChanged().AddListener([this](float value) { heard.push_back("slid " + std::to_string(value)); });
    // The options have to come before a value is set, as the value is limited to them.
    dropdown->SetOptions({{"a", nullptr}, {"b", nullptr}, {"c", nullptr}});

    // Also prepares the flip below, which turns the toggle off again and is therefore heard as
    // "off".
    toggle->SetIsOnWithoutNotify(true);
    field->SetTextWithoutNotify("quiet");
    dropdown->SetValueWithoutNotify(1);
    slider->SetValueWithoutNotify(0.5f);
    EXPECT_TRUE(heard.empty());

    UserActions::Flip(*toggle);
    // Typing replaces the "quiet" set before, so the listener gets the whole new text.
    UserActions::Type(*field, "hi");
    UserActions::EndEdit(*field);
    // With three options the index 9 is cut to 2, and the listener hears the index actually taken.
    UserActions::Pick(*dropdown, 9);
    UserActions::Pick(*dropdown, 9);  // already the last: no change, no call
    // std::to_string writes six decimals, and 0.25 has an exact float value, so the text can be
    // compared as it stands.
    UserActions::Slide(*slider, 0.25f);
    EXPECT_THAT(heard, ElementsAre("off", "typed hi", "ended hi", "picked 2", "slid 0.250000"));
    EXPECT_FALSE(field->isFocused());
}

TEST_F(ControlsTest, ValuesStayWithinTheirRange) {
    auto* dropdown = object->AddComponent<engine::Dropdown>();
    auto* slider = object->AddComponent<engine::Slider>();
    dropdown->SetValueWithoutNotify(3);
    EXPECT_EQ(dropdown->value(), 0);  // no options
    dropdown->SetOptions({{"a", nullptr}, {"b", nullptr}});
    dropdown->SetValueWithoutNotify(-4);
    EXPECT_EQ(dropdown->value(), 0);
    // The largest int must also end at the last option, 1, without overflowing on the way.
    dropdown->SetValueWithoutNotify(2147483647);
    EXPECT_EQ(dropdown->value(), 1);

    // The range ends at 1 until a maximum is set, so 5 is cut to 1.
    slider->SetValueWithoutNotify(5);
    EXPECT_EQ(slider->value(), 1);
    slider->SetMaxValue(10);
    slider->SetValueWithoutNotify(5);
    // Raising the minimum above the current 5 pulls the value up to 6 at once.
    slider->SetMinValue(6);
    EXPECT_EQ(slider->value(), 6);
}

TEST_F(ControlsTest, TheUserCannotReachAnUnusableControl) {
    auto* button = object->AddComponent<engine::Button>();
    button->onClick().AddListener([this] { heard.push_back("click"); });
    // Either condition alone must block the click, so the button is made interactable again before
    // its object is switched off.
    button->SetInteractable(false);
    EXPECT_FALSE(UserActions::Click(*button));
    button->SetInteractable(true);
    object->SetActive(false);
    EXPECT_FALSE(UserActions::Click(*button));
    EXPECT_TRUE(heard.empty());
}

TEST_F(ControlsTest, DraggingScrollsAlongTheAllowedAxesWithinTheContent) {
    auto* scroll = object->AddComponent<engine::ScrollRect>();
    scroll->SetHorizontal(false);
    // The vertical position starts at 1, so -0.25 leads to 0.75. The horizontal part is dropped
    // because that axis is off.
    EXPECT_TRUE(UserActions::Drag(*scroll, 0.5f, -0.25f));
    EXPECT_EQ(scroll->horizontalNormalizedPosition(), 0);
    EXPECT_EQ(scroll->verticalNormalizedPosition(), 0.75f);
    // 0.75 - 2 lies below the range and stops at 0.
    UserActions::Drag(*scroll, 0, -2);
    EXPECT_EQ(scroll->verticalNormalizedPosition(), 0);
}

// The text joins the object's name with the component's kind, and a transform reads the same way.
TEST_F(ControlsTest, AComponentReadsAsItsObjectAndKind) {
    EXPECT_EQ(object->AddComponent<engine::Button>()->NameAndKind(), "Play (Button)");
    EXPECT_EQ(object->AddComponent<engine::UiText>()->NameAndKind(), "Play (UiText)");
    EXPECT_EQ(object->transform()->NameAndKind(), "Play (Transform)");
}

}  // namespace
}  // namespace engine_test
