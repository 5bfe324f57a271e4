/*
 * Checks what calling a view from Lua does: a control's name followed by a text, number, flag,
 * table or function changes the control or binds an action to it. The main template is already
 * shown as the global view when a test starts. Tests run Lua chunks, imitate the user through
 * UserActions where input matters, and read the outcome back through Lua, the C++ components or
 * the log.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "Framework/Lua/Reactive/ReactiveState.h"
#include "Framework/Views/View.h"
#include "ShownViewFixture.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Dropdown.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/engine/ui/UserActions.h"

namespace views_test {
namespace {

using engine::UserActions;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ViewBindingTest : public ShownViewFixture {
protected:
    // Searches from the Main object's transform instead of asking the view, so the check does not
    // depend on the binding code it tests. The path and the component have to exist, as callers
    // dereference the result.
    template <class T>
    T* Control(const std::string& path) {
        return engine::GameObject::Find("Main")->transform()->Find(path)->GetComponent<T>();
    }
};

TEST_F(ViewBindingTest, TextsAndNumbersReachTheirControls) {
    // A call with a value returns the view, which is what makes the chain work; view("Name")
    // without a value gives the control. Play's text lands on the label two levels below the
    // button. Numbers do not get Lua's own spelling: 1e21 reads 1E+21 and 0/0 reads NaN.
    EXPECT_EQ(Run(R"lua(
        view("Heading", "Hi")("Play", 42)("Header/Title", 1e21)("Footer/Title", 0/0)("Name", "Ann")
        return view:Find("Heading").text .. "|" .. view:Find("Play/Frame/Text (TMP)").text .. "|" ..
            view:Find("Header/Title").text .. "|" .. view:Find("Footer/Title").text .. "|" .. view("Name").text)lua"),
              "Hi|42|1E+21|NaN|Ann");
    Run("view('Header/Title', 1/0) view('Footer/Title', -1/0) view('Heading', 0.5)");
    EXPECT_EQ(Run("return view:Find('Header/Title').text .. view:Find('Footer/Title').text .. view:Find('Heading').text"),
              "Infinity-Infinity0.5");
    Run("view('Volume', 7)");
    EXPECT_EQ(Control<engine::Slider>("Volume")->value(), 7);
}

TEST_F(ViewBindingTest, AControlAloneOrWithAChildPathIsReturned) {
    // When the first argument is an object, the string after it is a child path, and a value comes
    // third. With two arguments the call therefore returns the control, and with three it sets the
    // text.
    EXPECT_EQ(Run("return tostring(view(view('Header').gameObject, 'Title'))"), "Title (UiText)");
    Run("view(view('Header').gameObject, 'Title', 'Set')");
    EXPECT_EQ(Run("return view:Find('Header/Title').text"), "Set");
    // A missing control costs a warning, not an error, and the view still comes back, so a chain
    // can go on past it.
    EXPECT_EQ(Run("return tostring(view('Nowhere') == view)"), "true");
    EXPECT_THAT(TakeLog(), ElementsAre("==> UI Warning: Missing control : Nowhere"));
    EXPECT_EQ(ErrorOf("view()"), "expected at least 1 parameter");
    EXPECT_EQ(ErrorOf("view(12, 'x')"), "string, Component or GameObject expected, provided 12 instead");
}

TEST_F(ViewBindingTest, DropdownsSelectByNumberWithTheirActionAndByTableWithout) {
    Run(R"(
        picked = {}
        view("Choice", function(value, index, v) picked[#picked + 1] = tostring(value) .. " " .. index end))");
    // The number selects the option and runs the action; the table naming the same option adds no
    // entry to picked.
    Run("view('Choice', 2)");
    Run("view('Choice', { selected = 2 })");
    EXPECT_EQ(Control<engine::Dropdown>("Choice")->value(), 2);
    Run("view('Choice', 1/0) view('Choice', 0/0)");  // saturated to the last option, which it is; NaN: no change
    // Without items from Lua, value and index are both the dropdown's own zero-based number, hence
    // 2 2.
    EXPECT_EQ(Run("return table.concat(picked, ',')"), "2 2");

    Run("view('Choice', { items = { 'x', 'y' } })");
    // Once items come from Lua, the index passed to the action counts from 1, so picking option 0
    // reports x 1. In the next list p has no value field and the same pick reports nil 1; value =
    // 'Q' has moved the selection to 1 before that.
    UserActions::Pick(*Control<engine::Dropdown>("Choice"), 0);
    Run("view('Choice', { items = { { text = 'p' }, { text = 'q', value = 'Q' } }, value = 'Q' })");
    EXPECT_EQ(Control<engine::Dropdown>("Choice")->value(), 1);
    UserActions::Pick(*Control<engine::Dropdown>("Choice"), 0);
    EXPECT_EQ(Run("return table.concat(picked, ',')"), "2 2,x 1,nil 1");

    // An unknown value is just logged, while malformed items, or items on a control that is no
    // dropdown, raise a Lua error.
    Run("view('Choice', { value = 'nope' })");
    EXPECT_THAT(TakeLog(), ElementsAre("==> UI Warning: No such value '\"nope\"' found in options list of Choice (Dropdown)"));
    EXPECT_EQ(ErrorOf("view('Choice', { items = { 5 } })"), "value at index 1 should be table or reactive state");
    EXPECT_EQ(ErrorOf("view('Choice', { items = { {} } })"), "value at index 1 has not 'text' field");
    EXPECT_EQ(ErrorOf("view('Heading', { items = { 'a' } })"), "'items' is not applicable to Heading (UiText), Expected Dropdown");
}

TEST_F(ViewBindingTest, AReactiveBindingOfDropdownOptionsFollowsTheirValuesButNotTheirTexts) {
    Run(R"(
        options = reactiveState({ { text = "a", value = 1 }, { text = "b", value = 2 } })
        runs = 0
        view:Reactive(function(v) runs = runs + 1 v("Choice", { items = options }) end))");
    auto validate = [] { Reactive::ReactiveState::TrackingManager.Validate(); };
    validate();
    // The changes are followed by hand-made Validate calls, as no frame passes here. A new text
    // leaves runs at 1, a new value makes it 2, and the inserted option makes it 3, even though
    // that option has no value of its own.
    Run("options[1].text = 'A'");
    validate();
    EXPECT_EQ(Run("return runs"), "1");
    Run("options[2].value = 3");
    validate();
    Run("table.insert(options, { text = 'c' })");
    validate();
    EXPECT_EQ(Run("return runs"), "3");
    EXPECT_EQ(Control<engine::Dropdown>("Choice")->options().size(), 3u);
}

TEST_F(ViewBindingTest, ActionsRunInWorkersWithTheirValues) {
    // record leaves out its last argument, which is the view. Play's action gets nothing but the
    // view and compares it instead; the input field passes an event name before its text, giving
    // changed Bo and end-edit Bo.
    Run(R"(
        heard = {}
        local function record(...)
            local values = { ... }
            for i = 1, #values - 1 do values[i] = tostring(values[i]) end
            heard[#heard + 1] = table.concat(values, " ", 1, #values - 1)
        end
        view("Play", function(v) heard[#heard + 1] = tostring(v == view) end)
        view("Agree", record)("Volume", record)("Name", record))");
    UserActions::Click(*Control<engine::Button>("Play"));
    UserActions::Flip(*Control<engine::Toggle>("Agree"));
    UserActions::Slide(*Control<engine::Slider>("Volume"), 3);
    UserActions::Type(*Control<engine::InputField>("Name"), "Bo");
    UserActions::EndEdit(*Control<engine::InputField>("Name"));
    EXPECT_EQ(Run("return table.concat(heard, ',')"), "true,true,3,changed Bo,end-edit Bo");

    Run("view('Heading', function() end)");
    EXPECT_THAT(TakeLog(), ElementsAre("==> UI Warning: Heading (UiText) is not a Button, Toggle, InputField or Dropdown"));
}

TEST_F(ViewBindingTest, AFlagInTheSameCallDecidesWhetherAnActionMakesTheControlUsable) {
    // Binding an action makes its control usable unless a bare flag stands in the same call,
    // before or after the function. An interactable field in a table does not count as such a
    // flag, nor does a flag from an earlier call, so the last two cases end usable.
    struct Case {
        const char* binding;
        bool usable;
    } cases[] = {
        {"view('Play', false, function() end)", false},
        {"view('Play', function() end, false)", false},
        {"view('Play', { interactable = false }, function() end)", true},
        {"view('Play', false) view('Play', function() end)", true},
    };
    // The cases share one button that is not reset, so each starts from the state the previous one
    // left.
    for (const Case& one : cases) {
        Run(one.binding);
        EXPECT_EQ(Control<engine::Button>("Play")->interactable(), one.usable) << one.binding;
    }
}

TEST_F(ViewBindingTest, TablePropertiesApplyInTheirOrderUntilOneIsNotApplicable) {
    // The placeholder text arrives at the Hint object that the template's InputField refers to.
    // The field ends up focused although focus is given as false.
    Run(R"(view("Name", { placeholder = "Your name", focus = false, active = true }))");
    EXPECT_EQ(Run("return view:Find('Name/Hint').text"), "Your name");
    EXPECT_TRUE(Control<engine::InputField>("Name")->isFocused());

    Run(R"(view("Fitter", { aspectRatio = 2, trigger = "Go", animState = "Idle", loop = true }))");
    EXPECT_EQ(Run("return getAnimator(view('Fitter')) ~= nil and 'animator' or 'none'"), "animator");
    EXPECT_EQ(Run("return tostring(view('Fitter').gameObject.activeSelf)"), "true");

    // isOn is applied before color is refused, and the error does not take it back. A Lua table
    // keeps no order of its fields, so the test relies on the order the binding uses.
    EXPECT_EQ(ErrorOf(R"(view("Agree", { isOn = true, color = "red" }))"),
              "'color' is not applicable to Agree (Toggle), Expected Graphic");
    EXPECT_TRUE(Control<engine::Toggle>("Agree")->isOn());
    Run(R"(view("Heading", { color = "#FF0000", alpha = 0.5 }))");
    EXPECT_EQ(Run("local c = view('Heading').color return c.r .. ' ' .. c.g .. ' ' .. c.a"), "1 0 0.5");
    Run(R"(view("Volume", { min = 2, max = 4, value = 3.5 }))");
    EXPECT_EQ(Control<engine::Slider>("Volume")->value(), 3.5f);
}

TEST_F(ViewBindingTest, ALifetimeCallbackHearsChangesAfterItIsBound) {
    // The object is active when the callback is bound, and that state is not reported: the list
    // starts with disabled. Destroying an active object disables it first, hence the second
    // disabled before destroyed.
    Run(R"(
        events = {}
        view("Heading", { onLifetimeEvent = function(event) events[#events + 1] = event end })
        local heading = view:Find("Heading").gameObject
        heading:SetActive(false)
        heading:SetActive(true)
        GameObject.Destroy(heading))");
    Tick();
    EXPECT_EQ(Run("return table.concat(events, ',')"), "disabled,enabled,disabled,destroyed");
}

TEST_F(ViewBindingTest, ABindingInsideAnActionLeavesTheOuterOneAsItWas) {
    // Replacing runInWorker with a direct call makes the dropdown's action run inside the outer
    // view call, which is the nesting this test needs.
    Run(R"(
        runInWorker = function(action, ...) action(...) end
        view("Choice", function() view("Heading", "inner") end))");
    // The number runs the dropdown's action, whose binding comes between the flag and the function.
    Run("view('Choice', false, 2, function() end)");
    EXPECT_EQ(Run("return view:Find('Heading').text"), "inner");
    // The flag false was read before the nested binding ran. Had that binding cleared it, the
    // function at the end of the outer call would have made Choice usable.
    EXPECT_FALSE(Control<engine::Dropdown>("Choice")->interactable());
}

}  // namespace
}  // namespace views_test
