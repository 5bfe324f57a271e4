/*
 * Checks which elements lie under a point, whether the mouse or a finger is over the interface,
 * and which event system is the current one. The fixture builds one canvas with a panel and two
 * buttons, placed so that local offsets turn into simple screen points. Tests then move a pointer,
 * or switch parts of the tree off, and ask the event system again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/device/Input.h"
#include "platform/engine/device/Screen.h"
#include "platform/engine/frame/Engine.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/RectTransform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Image.h"

namespace engine_test {
namespace {

using engine::EventSystem;
using engine::GameObject;
using engine::RectTransform;

// An overlay canvas over a 1000 x 500 screen with a panel and two buttons on it.
class EventSystemTest : public ::testing::Test {
protected:
    // On the screen the panel covers x 300 to 700 and y 150 to 350. Left covers x 350 to 450 and
    // Right x 550 to 650, both with y 225 to 275.
    EventSystemTest() {
        engine::Screen::SetResolution(1000, 500);
        canvas = GameObject::Create("Canvas", engine::TransformKind::Rect);
        canvas->transform()->SetLocalPosition({500, 250, 0});  // an overlay canvas sits over the screen's centre
        canvas->AddComponent<engine::Canvas>();
        panel = Element("Panel", canvas, {400, 200}, {0, 0});
        left = Element("Left", panel, {100, 50}, {-100, 0});
        right = Element("Right", panel, {100, 50}, {100, 0});
        system = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    }

    // Adds an element of the given size whose centre lies at the given offset from the parent's
    // centre. The Image is what raycasts hit, which is why the canvas itself, having none, does
    // not show up in the results.
    static GameObject* Element(const char* name, GameObject* parent, engine::Vector2 size, engine::Vector2 at) {
        GameObject* object = GameObject::Create(name, engine::TransformKind::Rect);
        object->transform()->SetParent(parent->transform(), false);
        auto* rect = static_cast<RectTransform*>(object->transform());
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(at);
        object->AddComponent<engine::Image>();
        return object;
    }

    // Joins the names of the hits in order, with a space after each one, which is why the expected
    // texts end in a space.
    std::string NamesUnder(engine::Vector2 point) const {
        std::vector<engine::RaycastResult> results{{}};  // emptied first
        engine::PointerEventData pointer;
        pointer.position = point;
        system->RaycastAll(pointer, results);
        std::string names;
        for (const auto& result : results) names += result.gameObject.Get()->name() + " ";
        return names;
    }

    // Declared first, so the engine is ready before the constructor creates objects.
    engine::Engine engine;
    GameObject* canvas = nullptr;
    GameObject* panel = nullptr;
    GameObject* left = nullptr;
    GameObject* right = nullptr;
    EventSystem* system = nullptr;
};

TEST_F(EventSystemTest, RaycastsFindEveryElementUnderThePointTopmostFirst) {
    // The button is drawn over its parent panel, so it comes before it.
    EXPECT_EQ(NamesUnder({400, 250}), "Left Panel ");
    EXPECT_EQ(NamesUnder({600, 270}), "Right Panel ");
    // x = 500 falls in the gap between the buttons, and y = 330 is above them but still inside the
    // panel.
    EXPECT_EQ(NamesUnder({500, 330}), "Panel ");
    EXPECT_EQ(NamesUnder({50, 50}), "");

    // Not a raycast target, inactive or disabled: passed through.
    left->GetComponent<engine::Image>()->SetRaycastTarget(false);
    right->SetActive(false);
    EXPECT_EQ(NamesUnder({400, 250}), "Panel ");
    EXPECT_EQ(NamesUnder({600, 250}), "Panel ");

    // A second canvas sorted higher comes first, whatever the drawing order.
    GameObject* popup = GameObject::Create("Popup", engine::TransformKind::Rect);
    popup->transform()->SetLocalPosition({500, 250, 0});
    // Puts the popup before the other canvas among the roots, so its place in front can come only
    // from the sorting order.
    popup->transform()->SetAsFirstSibling();
    popup->AddComponent<engine::Canvas>()->SetSortingOrder(5);
    // Covers the whole screen, so it is hit at any point on it.
    Element("Dialog", popup, {1000, 500}, {0, 0});
    EXPECT_EQ(NamesUnder({500, 250}), "Dialog Panel ");
    // Disabling the canvas takes the dialog out of the results, although the dialog itself is
    // still active.
    popup->GetComponent<engine::Canvas>()->SetEnabled(false);
    EXPECT_EQ(NamesUnder({500, 250}), "Panel ");
}

TEST_F(EventSystemTest, PointerOverUiFollowsTheMouseAndEachFinger) {
    engine::Input::SetMousePosition({400, 250, 0});
    EXPECT_TRUE(system->IsPointerOverGameObject());
    engine::Input::SetMousePosition({50, 50, 0});
    EXPECT_FALSE(system->IsPointerOverGameObject());
    // Selection is no pointer.
    system->SetSelectedGameObject(left);
    EXPECT_EQ(system->currentSelectedGameObject(), left);
    EXPECT_FALSE(system->IsPointerOverGameObject());

    engine::Input::SetSimulateMouseWithTouches(false);
    engine::Touch onButton;
    onButton.fingerId = 3;
    // Lies on Right, while the second touch at (10, 10) is outside the panel.
    onButton.position = {600, 250};
    engine::Touch offUi;
    offUi.fingerId = 4;
    offUi.position = {10, 10};
    engine::Input::SetTouches({onButton, offUi});
    engine.Tick(0.02f);
    // The argument is a finger id, not an index into the touches. 7 belongs to no touch and gives
    // false.
    EXPECT_TRUE(system->IsPointerOverGameObject(3));
    EXPECT_FALSE(system->IsPointerOverGameObject(4));
    EXPECT_FALSE(system->IsPointerOverGameObject(7));

    // A destroyed selection has to read as null, not as a pointer to the object that is gone.
    GameObject::DestroyImmediate(left);
    EXPECT_EQ(system->currentSelectedGameObject(), nullptr);
}

TEST_F(EventSystemTest, TheCurrentOneIsTheFirstEnabled) {
    EXPECT_EQ(EventSystem::current(), system);
    auto* second = GameObject::Create("Second")->AddComponent<EventSystem>();
    EXPECT_EQ(EventSystem::current(), system);
    // With the first one disabled the second takes over, and an inactive object rules out its
    // event system in the same way.
    system->SetEnabled(false);
    EXPECT_EQ(EventSystem::current(), second);
    second->gameObject()->SetActive(false);
    EXPECT_EQ(EventSystem::current(), nullptr);
    system->SetEnabled(true);
    EXPECT_EQ(EventSystem::current(), system);
}

}  // namespace
}  // namespace engine_test
