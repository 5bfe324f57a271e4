/*
 * Feeds keys, mouse buttons and touches to the static input and checks what the following frames
 * read. A test sets a state between ticks or in the input hook, calls Tick and reads the result
 * afterwards. Down and up last for one frame, while held stays until the release. Touches have to
 * be given anew for each frame, and the first one also drives mouse button 0 and the mouse
 * position.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/engine/device/Input.h"
#include "platform/engine/frame/Engine.h"

namespace engine_test {
namespace {

using engine::Input;
using engine::KeyCode;
using engine::Touch;
using engine::TouchPhase;
using engine::Vector2;
using engine::Vector3;

// The three answers for one key or button in a single value, so that a comparison also catches a
// down or up that should not be there.
struct KeyReading {
    bool held;
    bool down;
    bool up;
    bool operator==(const KeyReading&) const = default;
};

KeyReading ReadKey(KeyCode key) { return {Input::GetKey(key), Input::GetKeyDown(key), Input::GetKeyUp(key)}; }
KeyReading ReadButton(int button) {
    return {Input::GetMouseButton(button), Input::GetMouseButtonDown(button),
            Input::GetMouseButtonUp(button)};
}

// Fields that are not set here keep the defaults of Touch.
Touch At(float x, float y, TouchPhase phase, int finger = 0) {
    Touch touch;
    touch.fingerId = finger;
    touch.position = {x, y};
    touch.phase = phase;
    return touch;
}

class EngineInput : public ::testing::Test {
protected:
    engine::Engine engine;
};

TEST_F(EngineInput, AKeyIsDownAndUpOnlyInTheFrameItChangedIn) {
    Input::SetKey(KeyCode::Escape, true);  // between frames: for the next one
    // Held changes at once, but the press belongs to no frame yet, so down stays false until the
    // Tick.
    EXPECT_EQ(ReadKey(KeyCode::Escape), (KeyReading{true, false, false}));
    engine.Tick(0.1f);
    EXPECT_EQ(ReadKey(KeyCode::Escape), (KeyReading{true, true, false}));
    engine.Tick(0.1f);
    EXPECT_EQ(ReadKey(KeyCode::Escape), (KeyReading{true, false, false}));
    Input::SetKey(KeyCode::Escape, false);
    engine.Tick(0.1f);
    EXPECT_EQ(ReadKey(KeyCode::Escape), (KeyReading{false, false, true}));
    EXPECT_EQ(ReadKey(KeyCode::Space), (KeyReading{false, false, false}));
}

TEST_F(EngineInput, TheHostsInputHookFeedsTheFrameItRunsIn) {
    int frame = 0;
    // The hook runs inside Tick, early enough for its press to be down in that same frame. The
    // first frame runs the hook without a press and shows that the hook alone changes nothing.
    engine.SetInputHook([&] {
        if (++frame == 2) Input::SetMouseButton(0, true);
    });
    engine.Tick(0.1f);
    EXPECT_EQ(ReadButton(0), (KeyReading{false, false, false}));
    engine.Tick(0.1f);
    EXPECT_EQ(ReadButton(0), (KeyReading{true, true, false}));
    EXPECT_EQ(ReadButton(3), (KeyReading{false, false, false}));
}

TEST_F(EngineInput, TouchesBelongToTheOneFrameTheyWereGivenFor) {
    Input::SetTouches({At(10, 20, TouchPhase::Began), At(30, 40, TouchPhase::Began, 1)});
    engine.Tick(0.1f);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).position, (Vector2{30, 40}));
    EXPECT_EQ(Input::touches().size(), 2u);
    // This also applies to the touches already given: two become one without a Tick, and index 1
    // is out of range from then on.
    Input::SetMultiTouchEnabled(false);
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::touches().size(), 1u);
    EXPECT_THROW(Input::GetTouch(1), std::out_of_range);
    // No touches were set for this frame, so the list is empty and even index 0 throws.
    engine.Tick(0.1f);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
}

TEST_F(EngineInput, TheFirstTouchMovesAndPressesTheMouseFromItsBeginningToItsEnd) {
    // The expected state of mouse button 0 for each phase of the first touch: Began presses it,
    // Moved and Stationary hold it, and Ended releases it.
    const std::vector<std::pair<TouchPhase, KeyReading>> frames{
        {TouchPhase::Began, {true, true, false}},
        {TouchPhase::Moved, {true, false, false}},
        {TouchPhase::Stationary, {true, false, false}},
        {TouchPhase::Ended, {false, false, true}},
    };
    float x = 0;
    for (const auto& [phase, button] : frames) {
        // x grows before it is used, so the touch lies at 10, 20, 30 and 40. The second finger
        // begins anew in each frame at (500, 500) and must affect neither the button nor the
        // position.
        Input::SetTouches({At(x += 10, 5, phase), At(500, 500, TouchPhase::Began, 1)});
        engine.Tick(0.1f);
        EXPECT_EQ(ReadButton(0), button) << static_cast<int>(phase);
        EXPECT_EQ(Input::mousePosition(), (Vector3{x, 5, 0}));
    }
    // Without the simulation the touch at (99, 99) leaves the mouse alone: the button stays up,
    // and the position is still (40, 5) from the last frame of the loop.
    Input::SetSimulateMouseWithTouches(false);
    Input::SetTouches({At(99, 99, TouchPhase::Began)});
    engine.Tick(0.1f);
    EXPECT_EQ(ReadButton(0), (KeyReading{false, false, false}));
    EXPECT_EQ(Input::mousePosition(), (Vector3{x, 5, 0}));
}

}  // namespace
}  // namespace engine_test
