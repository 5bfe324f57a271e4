/*
 * Swipes over a scroll view nested in another and checks which of the two handles the drag. The
 * first movement picks the receiver: a drag mainly along a direction the list does not scroll goes
 * to its parent, and the choice holds until the drag ends. The outer view keeps a journal of the
 * events that reach it, while normalized positions show which view really moved. The last tests
 * take the parent away before or during a drag.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Framework/UI/ScrollRectNested.h"
#include "platform/engine/frame/Engine.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/RectTransform.h"
#include "platform/engine/ui/UserActions.h"

namespace ui_test {
namespace {

using engine::GameObject;
using engine::PointerEventData;
using engine::UserActions;
using orvex::Framework::UI::ScrollRectNested;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The enclosing page: notes which of its drag events ran.
class NotingScrollRect final : public engine::ScrollRect {
public:
    // Filled before the base class runs, so the journal shows the order in which events arrive,
    // whether or not they scroll anything.
    std::vector<std::string> heard;

    void OnInitializePotentialDrag(PointerEventData& data) override {
        heard.push_back("prepare");
        ScrollRect::OnInitializePotentialDrag(data);
    }
    void OnBeginDrag(PointerEventData& data) override {
        heard.push_back("begin");
        ScrollRect::OnBeginDrag(data);
    }
    void OnDrag(PointerEventData& data) override {
        heard.push_back("drag");
        ScrollRect::OnDrag(data);
    }
    void OnEndDrag(PointerEventData& data) override {
        heard.push_back("end");
        ScrollRect::OnEndDrag(data);
    }
};

// A 100 x 100 view over content of 500 x 500: overflows of 400.
template <class T>
T* MakeScroll(const char* name, engine::Transform* parent) {
    GameObject* view = GameObject::Create(name, engine::TransformKind::Rect);
    if (parent != nullptr) view->transform()->SetParent(parent);
    static_cast<engine::RectTransform*>(view->transform())->SetSizeDelta({100, 100});
    GameObject* content = GameObject::Create("Content", engine::TransformKind::Rect);
    content->transform()->SetParent(view->transform());
    auto* contentRect = static_cast<engine::RectTransform*>(content->transform());
    contentRect->SetSizeDelta({500, 500});
    auto* scroll = view->AddComponent<T>();
    // The content comes before the positions, which are fractions of its overflow. Starting at 0.5
    // leaves 200 units on either side, so a drag in either direction is visible; 40 units change
    // the position by 40 / 400 = 0.1.
    scroll->SetContent(contentRect);
    scroll->SetVerticalNormalizedPosition(0.5f);
    scroll->SetHorizontalNormalizedPosition(0.5f);
    return scroll;
}

class ScrollRectNestedTest : public ::testing::Test {
protected:
    engine::Engine engine;
    // The order of these members matters: the page needs the canvas's transform and the list needs
    // the page's.
    GameObject* canvas = GameObject::Create("Canvas", engine::TransformKind::Rect);
    NotingScrollRect* page = MakeScroll<NotingScrollRect>("Page", canvas->transform());
    ScrollRectNested* list = MakeScroll<ScrollRectNested>("List", page->transform());
};

struct RouteCase {
    const char* name;
    bool horizontal;
    bool vertical;
    // The movement of one step; a swipe makes three of them, so 30 by 10 ends 90 by 30 away from
    // its start.
    float dx;
    float dy;
    bool toParent;
};

// A tie stays with the list: 20 by 20 is not more sideways than upwards. A list that scrolls both
// ways keeps its drags.
TEST_F(ScrollRectNestedTest, ADragAcrossItsDirectionsGoesToTheParentForTheWholeDrag) {
    const RouteCase cases[] = {
        {"vertical list, sideways", false, true, 30, 10, true},
        {"vertical list, upwards", false, true, 10, 30, false},
        {"vertical list, diagonal", false, true, 20, 20, false},
        {"horizontal list, downwards", true, false, -5, -30, true},
        {"horizontal list, sideways", true, false, -30, -5, false},
        {"both directions", true, true, 30, 0, false},
    };
    list->ParentScrollRect = page;
    for (const RouteCase& one : cases) {
        // The journal and positions carry over from the previous row and would spoil the
        // comparisons below.
        page->heard.clear();
        list->SetHorizontal(one.horizontal);
        list->SetVertical(one.vertical);
        list->SetVerticalNormalizedPosition(0.5f);
        list->SetHorizontalNormalizedPosition(0.5f);
        page->SetVerticalNormalizedPosition(0.5f);

        // The first movement decides; the later ones, whichever way, follow it.
        UserActions::Swipe(*list, {500, 500}, {500 + one.dx * 3, 500 + one.dy * 3}, 3);
        if (one.toParent) {
            // "prepare" reaches the page in both branches because it is sent before any movement
            // has shown the direction. From "begin" on, the events go to one receiver.
            EXPECT_THAT(page->heard, ElementsAre("prepare", "begin", "drag", "drag", "drag", "end")) << one.name;
            EXPECT_FLOAT_EQ(list->verticalNormalizedPosition(), 0.5f) << one.name;
            EXPECT_FLOAT_EQ(list->horizontalNormalizedPosition(), 0.5f) << one.name;
            // The vertical position can tell for both routed rows, as their steps have a dy of 10
            // or -30.
            EXPECT_NE(page->verticalNormalizedPosition(), 0.5f) << one.name;
        } else {
            EXPECT_THAT(page->heard, ElementsAre("prepare")) << one.name;
            const bool moved =
                list->verticalNormalizedPosition() != 0.5f || list->horizontalNormalizedPosition() != 0.5f;
            EXPECT_TRUE(moved) << one.name;
        }
        EXPECT_FALSE(list->isDragging()) << one.name;
        EXPECT_FALSE(page->isDragging()) << one.name;
    }
}

TEST_F(ScrollRectNestedTest, WithoutALiveParentItIsAPlainScrollView) {
    // With horizontal scrolling off, only the 30 units of dy count: 0.5 - 30 / 400 = 0.425.
    list->SetHorizontal(false);
    UserActions::Swipe(*list, {500, 500}, {590, 530});  // sideways, nobody to hand it to
    EXPECT_THAT(page->heard, IsEmpty());
    EXPECT_FLOAT_EQ(list->verticalNormalizedPosition(), 0.5f - 30.0f / 400);

    list->ParentScrollRect = page;
    // Moved out of the page first, or destroying the page would destroy the list as its child.
    list->transform()->SetParent(canvas->transform());
    engine::Object::DestroyImmediate(page->gameObject());
    UserActions::Swipe(*list, {500, 500}, {590, 530});
    // The second swipe starts from 0.425 and takes off another 30 / 400, although the reference
    // still names a destroyed page.
    EXPECT_FLOAT_EQ(list->verticalNormalizedPosition(), 0.5f - 60.0f / 400);
}

TEST_F(ScrollRectNestedTest, ARoutedDragWhoseParentGoesMeanwhileIsDropped) {
    list->ParentScrollRect = page;
    list->SetHorizontal(false);
    // A movement of 30 by 10 is sideways for this vertical list, so OnBeginDrag hands the drag to
    // the page.
    PointerEventData pointer{{500, 500}, {30, 10}, {500, 500}};
    list->OnInitializePotentialDrag(pointer);
    list->OnBeginDrag(pointer);
    list->transform()->SetParent(canvas->transform());
    engine::Object::DestroyImmediate(page->gameObject());
    // The receiver is gone. The list must neither call it nor take over the drag, so its position
    // stays at 0.5.
    list->OnDrag(pointer);
    // Must also end the routing, otherwise the next swipe would still be meant for the page: 40
    // units upwards then give 0.5 - 40 / 400.
    list->OnEndDrag(pointer);
    EXPECT_FLOAT_EQ(list->verticalNormalizedPosition(), 0.5f);
    EXPECT_FALSE(list->isDragging());

    // The next drag is the list's own again.
    UserActions::Swipe(*list, {500, 500}, {510, 540});
    EXPECT_FLOAT_EQ(list->verticalNormalizedPosition(), 0.5f - 40.0f / 400);
}

}  // namespace
}  // namespace ui_test
