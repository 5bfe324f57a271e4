/*
 * Answers input queries by comparing frame numbers, so no flag has to be cleared when a frame
 * ends. The Set functions stamp a change with the frame it belongs to, and the Down, Up and touch
 * queries compare that stamp with the current frame count. What is held, the mouse position and
 * the two switches last until they are set again. The frame count comes from detail::Live(), which
 * throws std::logic_error when there is no engine.
 */
#include "platform/engine/device/Input.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine/device/detail/InputState.h"
#include "platform/engine/frame/detail/EngineState.h"

namespace engine {

namespace {

detail::InputState& State() { return detail::Service<detail::InputState>(); }
int CurrentFrame() { return detail::Live().time.frameCount; }

// The frame a change made now belongs to.
int FrameOfChange() {
    // Tick raises frameCount as it begins, so between frames the count still names the finished
    // frame. With a count of 7, a key set between ticks is stamped 8 and reads as down in the next
    // tick, while one set inside tick 7 is stamped 7.
    const detail::EngineState& state = detail::Live();
    return state.ticking ? state.time.frameCount : state.time.frameCount + 1;
}

// Only a change is stamped: a key fed as pressed in every frame reads as down in the first alone.
// Pressed and released within one frame, it reads as both down and up there, though not as held.
void Press(detail::PressState& state, bool pressed) {
    if (state.held == pressed) return;
    state.held = pressed;
    (pressed ? state.downFrame : state.upFrame) = FrameOfChange();
}

const detail::PressState* MouseButton(int button) {
    const auto& buttons = State().mouseButtons;
    if (button < 0 || button >= static_cast<int>(buttons.size())) return nullptr;
    return &buttons[static_cast<std::size_t>(button)];
}

// Looks up without operator[], so asking about a key that was never set adds no entry; the null
// result reads as not pressed.
const detail::PressState* Key(KeyCode key) {
    const auto& keys = State().keys;
    const auto found = keys.find(key);
    return found == keys.end() ? nullptr : &found->second;
}

bool Held(const detail::PressState* state) { return state && state->held; }
bool WentDown(const detail::PressState* state) { return state && state->downFrame == CurrentFrame(); }
bool WentUp(const detail::PressState* state) { return state && state->upFrame == CurrentFrame(); }

}  // namespace

int Input::touchCount() {
    const detail::InputState& state = State();
    if (state.touchesFrame != CurrentFrame()) return 0;
    const int count = static_cast<int>(state.touches.size());
    return state.multiTouchEnabled ? count : std::min(count, 1);
}

// touchCount() bounds the copy, so touches left from an earlier frame give an empty list.
std::vector<Touch> Input::touches() {
    const auto& all = State().touches;
    return {all.begin(), all.begin() + touchCount()};
}

Touch Input::GetTouch(int index) {
    if (index < 0 || index >= touchCount())
        throw std::out_of_range("Input::GetTouch: no touch at that index");
    return State().touches[static_cast<std::size_t>(index)];
}

bool Input::multiTouchEnabled() { return State().multiTouchEnabled; }
void Input::SetMultiTouchEnabled(bool enabled) { State().multiTouchEnabled = enabled; }
bool Input::simulateMouseWithTouches() { return State().simulateMouseWithTouches; }
void Input::SetSimulateMouseWithTouches(bool simulate) { State().simulateMouseWithTouches = simulate; }

Vector3 Input::mousePosition() { return State().mousePosition; }
bool Input::GetMouseButton(int button) { return Held(MouseButton(button)); }
bool Input::GetMouseButtonDown(int button) { return WentDown(MouseButton(button)); }
bool Input::GetMouseButtonUp(int button) { return WentUp(MouseButton(button)); }
bool Input::GetKey(KeyCode key) { return Held(Key(key)); }
bool Input::GetKeyDown(KeyCode key) { return WentDown(Key(key)); }
bool Input::GetKeyUp(KeyCode key) { return WentUp(Key(key)); }

void Input::SetTouches(std::vector<Touch> touches) {
    detail::InputState& state = State();
    state.touches = std::move(touches);
    state.touchesFrame = FrameOfChange();
    // front() below needs a touch; an empty list leaves the mouse and button 0 as they were.
    if (!state.simulateMouseWithTouches || state.touches.empty()) return;
    const Touch& first = state.touches.front();
    state.mousePosition = Vector3(first.position);
    Press(state.mouseButtons[0], first.phase != TouchPhase::Ended && first.phase != TouchPhase::Canceled);
}

void Input::SetMousePosition(Vector3 position) { State().mousePosition = position; }

void Input::SetMouseButton(int button, bool pressed) {
    auto& buttons = State().mouseButtons;
    if (button < 0 || button >= static_cast<int>(buttons.size())) return;
    Press(buttons[static_cast<std::size_t>(button)], pressed);
}

void Input::SetKey(KeyCode key, bool pressed) { Press(State().keys[key], pressed); }

}  // namespace engine
