/*
 * Turns a script's binding call into changes on one control: it finds the control, then lets the
 * Lua type of the remaining arguments decide what is set. Bind resolves the target by path or by
 * object and passes the arguments in order to Apply, which picks the setter for a boolean, number,
 * text, function or table. SetTableProp handles named properties and calls SetItems and SetValue
 * for dropdowns. Those two share listValues_ with SetAction: SetItems stores the Lua value behind
 * each option, SetValue searches for it, and the dropdown listener reads it when the choice
 * changes.
 */
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

#include "Framework/Audio/UrlAudio.h"
#include "Framework/Graphics/UrlImage.h"
#include "Framework/Graphics/UrlVideo.h"
#include "Framework/Lua/LuaMap.h"
#include "Framework/Lua/LuaValueReader.h"
#include "Framework/Lua/Reactive/ReactiveState.h"
#include "Framework/Lua/Reactive/UntrackedScope.h"
#include "Framework/Views/GameObjectLifetimeCallback.h"
#include "Framework/Views/View.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/fx/Animator.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/SpriteRenderer.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/AspectRatioFitter.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Dropdown.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/engine/values/Color.h"
#include "platform/lua/ScriptError.h"
#include "platform/lua/ValueText.h"

using OrvexGames::LuaMap;
using OrvexGames::LuaValueReader;

namespace orvex::Framework::Views {

// The scratch state of one binding call, so that a binding made from inside
// an action cannot change the outer one's.
struct View::Binding {
    lua_State* L;
    // Raised by SetInteractable and read by SetAction, which otherwise enables the control it
    // binds. With arguments false, function the control stays disabled because the flag is already
    // up when the function is applied.
    bool interactableSet = false;
};

namespace {

// Appended directly to NameAndKind() in warnings, hence the leading space.
constexpr const char* kNotAControl = " is not a Button, Toggle, InputField or Dropdown";

// The general format with at most 15 significant digits, as numbers read in texts.
std::string NumberText(double value) {
    // Handled before snprintf, which has its own spellings for NaN and the infinities.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // The longest result has a sign, 15 digits, a point and an exponent such as E+308, 22
    // characters in all, so 32 bytes leave room for the terminator. 3.0 becomes "3", 0.1 + 0.2
    // becomes "0.3" and 1e20 becomes "1E+20".
    char text[32];
    std::snprintf(text, sizeof text, "%.15G", value);
    return text;
}

// A number as an index, saturated to 32 bits; NaN has none.
std::optional<int> SaturatedIndex(double value) {
    if (std::isnan(value)) return std::nullopt;
    // Scripts count from 1 and the dropdown from 0. 3.7 is cut to 3 and gives index 2, while 0
    // gives -1.
    const double index = std::trunc(value) - 1;
    // The limits are compared as doubles before the cast, because converting a double outside the
    // range of int is undefined behaviour. The infinities end here too.
    if (index >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (index <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(index);
}

// Finds the component a property key depends on, or ends the binding with a ScriptError naming the
// key, the control and the expected kind. The result is therefore not null and callers use it
// without a check.
template <class T>
T* Needs(engine::Component* control, const char* key, const char* kind) {
    T* found = control->GetComponent<T>();
    if (found == nullptr) {
        throw lua::ScriptError(std::string("'") + key + "' is not applicable to " + control->NameAndKind() +
                               ", Expected " + kind);
    }
    return found;
}

// Callers use this as a type test: null means that the Lua value at the index is not a T, and they
// go on to the next kind.
template <class T>
T* HostObject(lua_State* L, int index) {
    return static_cast<T*>(lua::host::Test(L, index, lua::TypeOf<T>()));
}

// Runs the action in a new worker with the values, the view last.
template <class... A>
void RunAction(const lua::Ref& action, const engine::Handle<View>& view, const A&... values) {
    // The values precede the view, so a text field's action receives "changed", the text and then
    // the view. The view travels as a handle and is looked up at the time of the event, so the
    // listener does not keep a raw pointer to it.
    LuaMap::Call(std::string(OrvexGames::ContentContract::kRunInWorker), action, values..., view.Get());
}

}  // namespace

// Leaves out the first skip arguments and takes the next one as the target. With the target alone
// the call is a lookup and returns a component; with more arguments it is a binding and returns
// the view, so calls can be chained. For view, component, "Label", "Hi" and skip 1, count is 3,
// first is 2 and the values start at 4.
lua::RawResult View::Bind(lua::CallContext& context, int skip) {
    Binding binding{context.Thread()};
    lua_State* L = binding.L;
    const int count = context.Count() - skip;
    if (count < 1) throw lua::ScriptError("expected at least 1 parameter");
    const int first = skip + 1;
    engine::Component* control = nullptr;
    // lua_type is compared exactly because lua_isstring would accept numbers as well; a number as
    // the target ends in the error below.
    const bool byPath = lua_type(L, first) == LUA_TSTRING;
    if (byPath) {
        control = ResolveControlFromPath(lua_tostring(L, first));
    } else if (lua::host::ToHolder(L, first) != nullptr &&
               (HostObject<engine::Component>(L, first) != nullptr || HostObject<engine::GameObject>(L, first) != nullptr)) {
        // The setters take a Component, so a GameObject is represented by its transform.
        control = HostObject<engine::Component>(L, first);
        if (control == nullptr) control = HostObject<engine::GameObject>(L, first)->transform();
    } else {
        throw lua::ScriptError("string, Component or GameObject expected, provided " + lua::DebugText(L, first) +
                               " instead");
    }
    // The view itself comes first in both calling forms.
    const auto self = [&] { return lua::RawResult::Value(context.Arg(1)); };
    // A missing target is a warning and not an error, and the view is returned even if the call
    // was a plain lookup.
    if (control == nullptr) {
        WARN("Missing control : " + std::string(byPath ? lua_tostring(L, first) : lua::DebugText(L, first)));
        return self();
    }
    if (count == 1) return lua::RawResult::Value(LuaMap::ToLua(FindUsefulComponent(control)));

    int values = first + 1;
    // After an object, a string in this position is a path below that object, not a text to show.
    // After a path string it is a value, so path, "Hi" sets a text while component, "Hi" looks up
    // a child.
    if (!byPath && lua_type(L, first + 1) == LUA_TSTRING) {
        engine::Transform* child = control->transform()->Find(lua_tostring(L, first + 1));
        if (count == 2) return lua::RawResult::Value(LuaMap::ToLua(FindUsefulComponent(child)));
        // The child may be null here; Apply then returns at once for each value.
        control = child;
        values = first + 2;
    }
    // Left to right with one shared Binding, so a later argument can override what an earlier one
    // set.
    for (int index = values; index <= context.Count(); ++index) Apply(binding, control, index);
    return self();
}

// Dispatches on the exact Lua type, so the string "5" is a text while the number 5 can select a
// dropdown entry. Nil and other types without a case are skipped, which lets a script pass
// optional values.
void View::Apply(Binding& binding, engine::Component* control, int index) {
    lua_State* L = binding.L;
    if (control == nullptr) return;
    switch (lua_type(L, index)) {
        case LUA_TBOOLEAN:
            return SetInteractable(binding, control, lua_toboolean(L, index) != 0);
        case LUA_TNUMBER:
            return SetNumber(control, lua_tonumber(L, index));
        case LUA_TSTRING:
            SetText(control, lua_tostring(L, index));
            return;
        case LUA_TFUNCTION:
            SetAction(binding, control, lua::Ref(L, index));
            return;
        case LUA_TTABLE:
            return SetTableProp(control, lua::Ref(L, index));
        case LUA_TUSERDATA:
            break;
        default:
            return;
    }
    // A reactive state is userdata, yet it carries named properties like a table, so it takes the
    // same route as LUA_TTABLE.
    if (Reactive::ReactiveState::AsReactiveState(L, index) != nullptr) return SetTableProp(control, lua::Ref(L, index));
    if (HostObject<engine::Sprite>(L, index) != nullptr) {
        const auto sprite = lua::Stack<std::shared_ptr<engine::Sprite>>::Check(L, index);
        // An Image is preferred to a SpriteRenderer when the object has both; with neither, the
        // sprite is dropped silently.
        if (auto* image = control->GetComponent<engine::Image>()) {
            image->SetSprite(sprite);
        } else if (auto* renderer = control->GetComponent<engine::SpriteRenderer>()) {
            renderer->SetSprite(sprite);
        }
    } else if (HostObject<engine::Texture>(L, index) != nullptr) {
        if (auto* image = control->GetComponent<engine::RawImage>()) {
            image->SetTexture(lua::Stack<std::shared_ptr<engine::Texture>>::Check(L, index));
        }
    } else if (const auto* color = HostObject<engine::Color>(L, index)) {
        if (auto* graphic = control->GetComponent<engine::Graphic>()) graphic->SetColor(*color);
    }
}

// The flag is raised only once a Selectable has been found, so a warning leaves the later
// behaviour of SetAction unchanged.
void View::SetInteractable(Binding& binding, engine::Component* control, bool on) {
    auto* selectable = control->GetComponent<engine::Selectable>();
    if (selectable == nullptr) return WARN(control->NameAndKind() + kNotAControl);
    binding.interactableSet = true;
    selectable->SetInteractable(on);
}

// For a dropdown the number is a position counted from 1 and nothing is written as text. Otherwise
// a slider, if there is one, takes the number, and SetText still runs so that a text or label on
// the same object shows it.
void View::SetNumber(engine::Component* control, double value) {
    if (auto* dropdown = control->GetComponent<engine::Dropdown>()) {
        const std::optional<int> index = SaturatedIndex(value);
        // NaN has no index and leaves the choice alone, and an index that is already selected is
        // not set again.
        if (index && *index != dropdown->value()) dropdown->SetValue(*index);
        return;
    }
    if (auto* slider = control->GetComponent<engine::Slider>()) slider->SetValueWithoutNotify(static_cast<float>(value));
    SetText(control, NumberText(value));
}

// Gives the text to the last component on the object that can take one, as a shown text or as a
// URL, and stops there. The result tells whether a taker was found; no warning is given when there
// is none.
bool View::SetText(engine::Component* control, const std::string& text) {
    if (control == nullptr) return false;
    const engine::GameObject& object = *control->gameObject();
    for (int index = object.componentCount() - 1; index >= 0; --index) {
        engine::Component* component = object.GetComponentAtIndex(index);
        if (auto* shown = dynamic_cast<engine::Text*>(component)) {
            shown->SetText(text);
            return true;
        }
        if (auto* field = dynamic_cast<engine::InputField*>(component)) {
            // Set without notification, so a text coming from the script does not return to it
            // through the "changed" listener of SetAction.
            field->SetTextWithoutNotify(text);
            return true;
        }
        if (auto* image = dynamic_cast<Graphics::UrlImage*>(component)) {
            image->SetImageUrl(text);
            return true;
        }
        if (auto* audio = dynamic_cast<Audio::UrlAudio*>(component)) {
            audio->SetAudioUrl(text);
            return true;
        }
        if (auto* video = dynamic_cast<Graphics::UrlVideo*>(component)) {
            video->SetVideoUrl(text);
            return true;
        }
    }
    // A button or toggle holds no text of its own, so its label is searched for among the
    // children. Other objects do not get this search, which keeps a text bound to a mere container
    // from landing in some child.
    const auto buttons = object.GetComponents<engine::Button>();
    const auto toggles = object.GetComponents<engine::Toggle>();
    if (buttons.empty() && toggles.empty()) return false;
    auto* label = object.GetComponentInChildren<engine::Text>(false);
    if (label == nullptr) return false;
    label->SetText(text);
    return true;
}

// Walks the components from last to first and connects the function to the first kind it knows.
// Existing listeners of the used events are removed beforehand, so binding again replaces the
// earlier action instead of running both. The listeners capture the function and a handle to the
// view by value, since they outlive this call.
bool View::SetAction(Binding& binding, engine::Component* control, const lua::Ref& function) {
    const engine::GameObject& object = *control->gameObject();
    const engine::Handle<View> view(this);
    for (int index = object.componentCount() - 1; index >= 0; --index) {
        engine::Component* component = object.GetComponentAtIndex(index);
        if (auto* image = dynamic_cast<Graphics::UrlImage*>(component)) {
            // For URL images and audio the function goes into Ready. The return skips the enabling
            // step at the end, which concerns selectable controls.
            image->Ready = function;
            return true;
        }
        if (auto* audio = dynamic_cast<Audio::UrlAudio*>(component)) {
            audio->Ready = function;
            return true;
        }
        // Stays null for components that are no Selectable. Those must reach the continue below,
        // because the enabling step uses the pointer without a check; a new branch for such a kind
        // would have to return by itself.
        auto* selectable = dynamic_cast<engine::Selectable*>(component);
        if (auto* field = dynamic_cast<engine::InputField*>(component)) {
            field->onValueChanged().RemoveAllListeners();
            field->onValueChanged().AddListener(
                [function, view](const std::string& text) { RunAction(function, view, std::string("changed"), text); });
            field->onEndEdit().RemoveAllListeners();
            field->onEndEdit().AddListener(
                [function, view](const std::string& text) { RunAction(function, view, std::string("end-edit"), text); });
        } else if (auto* dropdown = dynamic_cast<engine::Dropdown*>(component)) {
            const engine::Handle<engine::Component> key(dropdown);
            dropdown->onValueChanged().RemoveAllListeners();
            // The list is looked up when the event fires, not when the action is bound, so items
            // set later are honoured. With values "a" and "b", choosing index 1 passes "b", 2 and
            // the view; without a stored value the position takes its place and the action gets 2,
            // 2 and the view.
            dropdown->onValueChanged().AddListener([function, view, key](int chosen) {
                View* owner = view.Get();
                // The empty iterator stands in when the view is gone; the owner test comes first
                // in the condition, so it is not compared.
                const auto values = owner != nullptr ? owner->listValues_.find(key) : decltype(owner->listValues_)::iterator{};
                if (owner != nullptr && values != owner->listValues_.end() &&
                    chosen < static_cast<int>(values->second.size())) {
                    // Copied out of the list, because a binding made by the action may replace the
                    // vector that holds it.
                    const lua::Ref value = values->second[static_cast<std::size_t>(chosen)];
                    RunAction(function, view, value, chosen + 1);
                } else {
                    RunAction(function, view, chosen + 1, chosen + 1);
                }
            });
        } else if (auto* button = dynamic_cast<engine::Button*>(component)) {
            button->onClick().RemoveAllListeners();
            button->onClick().AddListener([function, view] { RunAction(function, view); });
        } else if (auto* toggle = dynamic_cast<engine::Toggle*>(component)) {
            toggle->onValueChanged().RemoveAllListeners();
            toggle->onValueChanged().AddListener([function, view](bool on) { RunAction(function, view, on); });
        } else if (auto* slider = dynamic_cast<engine::Slider*>(component)) {
            slider->onValueChanged().RemoveAllListeners();
            slider->onValueChanged().AddListener([function, view](float value) { RunAction(function, view, value); });
        } else {
            continue;
        }
        // Binding an action also enables the control, unless this call has already set the state
        // with a boolean.
        if (!binding.interactableSet) selectable->SetInteractable(true);
        return true;
    }
    WARN(control->NameAndKind() + kNotAControl);
    return false;
}

// Applies the known keys in a fixed order, whatever their order in the table. A key that does not
// fit the control throws, and the properties applied before it stay in effect.
void View::SetTableProp(engine::Component* control, const lua::Ref& value) {
    const auto table = Reactive::ReactiveState::WrapTableLike(value);
    bool flag = false;
    float number = 0;
    int integer = 0;
    std::string text;
    engine::Color color;
    lua::Ref callable;
    engine::GameObject& object = *control->gameObject();
    if (LuaValueReader::TryReadFlag(*table, "isOn", flag)) {
        auto* toggle = Needs<engine::Toggle>(control, "isOn", "Toggle");
        // Toggles are written only on a change and without notification, so the action bound to
        // the toggle does not run for the script's own update.
        if (toggle->isOn() != flag) toggle->SetIsOnWithoutNotify(flag);
    }
    if (LuaValueReader::TryReadFlag(*table, "interactable", flag)) {
        auto* selectable = Needs<engine::Selectable>(control, "interactable", "Selectable");
        if (selectable->interactable() != flag) selectable->SetInteractable(flag);
    }
    if (LuaValueReader::TryReadFlag(*table, "loop", flag)) {
        Needs<engine::AudioSource>(control, "loop", "AudioSource")->SetLoop(flag);
    }
    if (std::unique_ptr<Reactive::ITableLikeWrapper> items;
        LuaValueReader::TryReadTable(*table, "items", items, true)) {
        // Comes before "selected" and "value", which refer to the new options. SetValue in
        // particular searches the list stored here.
        SetItems(control, *items);
    }
    if (LuaValueReader::TryReadInt(*table, "selected", integer, true)) {
        Needs<engine::Dropdown>(control, "selected", "Dropdown")->SetValueWithoutNotify(integer);
    }
    // Read as a raw reference because an option's value may have whatever Lua type the script
    // chose; nil counts as absent. It follows "selected", so when both are given a match on
    // "value" decides.
    if (const lua::Ref chosen = table->Get("value"); !chosen.IsNil()) SetValue(control, chosen);
    if (LuaValueReader::TryReadFlag(*table, "active", flag)) object.SetActive(flag);
    if (LuaValueReader::TryReadString(*table, "placeholder", text, true)) {
        auto* field = Needs<engine::InputField>(control, "placeholder", "InputField");
        // A placeholder that is no Text, or is missing, is passed over.
        if (auto* shown = dynamic_cast<engine::Text*>(field->placeholder())) shown->SetText(text);
    }
    if (LuaValueReader::TryReadColor(*table, "textColor", color, true)) {
        Needs<engine::Text>(control, "textColor", "Text")->SetColor(color);
    }
    if (LuaValueReader::TryReadColor(*table, "color", color, true)) {
        Needs<engine::Graphic>(control, "color", "Graphic")->SetColor(color);
    }
    if (LuaValueReader::TryReadFloat(*table, "alpha", number, true)) {
        auto* graphic = Needs<engine::Graphic>(control, "alpha", "Graphic");
        // Read back after "color" has been applied, so both keys work together: a colour with
        // alpha 1 and an "alpha" of 0.5 ends with the new colour at 0.5.
        engine::Color tint = graphic->color();
        tint.a = number;
        graphic->SetColor(tint);
    }
    if (LuaValueReader::TryReadFloat(*table, "aspectRatio", number, true)) {
        Needs<engine::AspectRatioFitter>(control, "aspectRatio", "AspectRatioFitter")->SetAspectRatio(number);
    }
    if (LuaValueReader::TryReadFloat(*table, "min", number, true)) {
        Needs<engine::Slider>(control, "min", "Slider")->SetMinValue(number);
    }
    if (LuaValueReader::TryReadFloat(*table, "max", number, true)) {
        Needs<engine::Slider>(control, "max", "Slider")->SetMaxValue(number);
    }
    if (LuaValueReader::TryReadString(*table, "trigger", text, true)) {
        Needs<engine::Animator>(control, "trigger", "Animator")->SetTrigger(text);
    }
    if (LuaValueReader::TryReadString(*table, "animState", text, true)) {
        Needs<engine::Animator>(control, "animState", "Animator")->Play(text, -1, 0);
    }
    if (LuaValueReader::TryReadCallback(*table, "onLifetimeEvent", callable, true)) {
        auto* lifetime = object.GetComponent<GameObjectLifetimeCallback>();
        // The component is added once and reused, so binding again swaps the callback.
        if (lifetime == nullptr) lifetime = object.AddComponent<GameObjectLifetimeCallback>();
        lifetime->callback = callable;
    }
    if (LuaValueReader::TryReadFlag(*table, "focus", flag)) {
        auto* field = Needs<engine::InputField>(control, "focus", "InputField");
        field->Select();
        field->ActivateInputField();
    }
}

// The options are read before the dropdown is required, so an error in the
// list comes first.
void View::SetItems(engine::Component* control, Reactive::ITableLikeWrapper& items) {
    std::vector<engine::Dropdown::OptionData> options;
    std::vector<lua::Ref> values;
    const int count = items.Length();
    for (int i = 0; i < count; ++i) {
        // Get counts from 0 here, while the messages give the position as a script counts it.
        const lua::Ref element = items.Get(i);
        const std::string position = std::to_string(i + 1);
        lua_State* L = element.State();
        // A plain string serves as both text and value.
        if (element.Type() == LUA_TSTRING) {
            element.Push(L);
            options.push_back({lua_tostring(L, -1), nullptr});
            lua_pop(L, 1);
            values.push_back(element);
            continue;
        }
        const bool state = Reactive::ReactiveState::AsReactiveState(element) != nullptr;
        if (element.Type() != LUA_TTABLE && !state) {
            throw lua::ScriptError("value at index " + position + " should be table or reactive state");
        }
        const auto option = Reactive::ReactiveState::WrapTableLike(element);
        // A state's text and image are no input of the binding: only its value is.
        std::optional<Reactive::UntrackedScope> untracked;
        if (state) untracked.emplace();
        const lua::Ref optionText = option->Get("text");
        if (optionText.Type() != LUA_TSTRING) throw lua::ScriptError("value at index " + position + " has not 'text' field");
        optionText.Push(L);
        engine::Dropdown::OptionData data{lua_tostring(L, -1), nullptr};
        lua_pop(L, 1);
        const lua::Ref image = option->Get("image");
        image.Push(L);
        if (HostObject<engine::Sprite>(L, -1) != nullptr) data.image = lua::Stack<std::shared_ptr<engine::Sprite>>::Check(L, -1);
        lua_pop(L, 1);
        options.push_back(std::move(data));
        // The scope must end before "value" is read, since that read has to be tracked.
        untracked.reset();
        // A missing value is stored too; leaving it out would shift the later entries against
        // their options.
        values.push_back(option->Get("value"));
    }
    auto* dropdown = Needs<engine::Dropdown>(control, "items", "Dropdown");
    dropdown->SetOptions(std::move(options));
    // Keyed by the dropdown itself and not by the control passed in, which may be another
    // component of the same object. SetValue and the listener use the same key.
    listValues_[engine::Handle<engine::Component>(dropdown)] = std::move(values);
}

// Selects a dropdown option by its Lua value, or moves a slider. Other controls ignore the value.
void View::SetValue(engine::Component* control, const lua::Ref& value) {
    lua_State* L = value.State();
    if (auto* dropdown = control->GetComponent<engine::Dropdown>()) {
        const auto values = listValues_.find(engine::Handle<engine::Component>(dropdown));
        if (values != listValues_.end()) {
            for (std::size_t i = 0; i < values->second.size(); ++i) {
                values->second[i].Push(L);
                value.Push(L);
                // Raw comparison runs no metamethods, so tables match by identity and not by
                // content. With equal values in the list the first one wins.
                const bool equal = lua_rawequal(L, -1, -2) != 0;
                lua_pop(L, 2);
                if (equal) return dropdown->SetValueWithoutNotify(static_cast<int>(i));
            }
        }
        value.Push(L);
        const std::string text = lua::DebugText(L, -1);
        lua_pop(L, 1);
        // Reached both when no items were stored for the dropdown and when none of them matches;
        // the selection stays as it was.
        return WARN("No such value '" + text + "' found in options list of " + dropdown->NameAndKind());
    }
    if (auto* slider = control->GetComponent<engine::Slider>()) {
        // The reader works on fields, so the bare value is put into a temporary table under
        // "value" and read back like the other numeric properties. lua_setfield pops the value and
        // lua_pop the table, which leaves the stack balanced.
        const auto holder = LuaMap::CreateTable();
        holder.Push(L);
        value.Push(L);
        lua_setfield(L, -2, "value");
        lua_pop(L, 1);
        float number = 0;
        const auto wrapped = Reactive::ReactiveState::WrapTableLike(holder);
        if (LuaValueReader::TryReadFloat(*wrapped, "value", number, true)) slider->SetValueWithoutNotify(number);
    }
}

}  // namespace orvex::Framework::Views
