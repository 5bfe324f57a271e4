/*
 * Checks how a swipe is split into drag events and how those events scroll the content.
 * UserActions::Swipe sends the events to the scroll view, whose normalized positions run from 0 to
 * 1 over the part of the content that does not fit. A subclass records the events and passes the
 * drags on, so the same view can be observed while it works.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/frame/Engine.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/RectTransform.h"
#include "platform/engine/ui/PointerEventData.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/UserActions.h"

namespace engine_test {
namespace {

using engine::GameObject;
using engine::PointerEventData;
using engine::UserActions;
using engine::Vector2;
using ::testing::ElementsAre;

// A scroll view that notes the events it gets, with their pointer movement.
class NotingScrollRect final : public engine::ScrollRect {
public:
    // Not owned. It has to be set before the first event, because Note writes through it
    // unchecked.
    std::vector<std::string>* heard = nullptr;

    void OnInitializePotentialDrag(PointerEventData& data) override { Note("prepare", data); }
    // Notes the event before the base class handles it, so the list shows the movement as it
    // arrived.
    void OnBeginDrag(PointerEventData& data) override {
        Note("begin", data);
        ScrollRect::OnBeginDrag(data);
    }
    void OnDrag(PointerEventData& data) override {
        Note("drag", data);
        ScrollRect::OnDrag(data);
    }
    void OnEndDrag(PointerEventData& data) override {
        Note("end", data);
        ScrollRect::OnEndDrag(data);
    }

private:
    // The cast drops any fraction, so the expected texts rely on steps of whole units.
    void Note(const char* what, const PointerEventData& data) {
        heard->push_back(std::string(what) + " " + std::to_string(static_cast<int>(data.delta.x)) + "," +
                         std::to_string(static_cast<int>(data.delta.y)));
    }
};

class ScrollRectTest : public ::testing::Test {
protected:
    // A 100 x 100 view over content of 300 x 500 on a canvas: overflows of 200 and 400.
    template <class T>
    T* MakeScroll() {
        // Builds canvas, view and content as a chain of parents, then hands the content to the
        // scroll component on the view.
        GameObject* canvas = GameObject::Create("Canvas", engine::TransformKind::Rect);
        GameObject* view = GameObject::Create("List", engine::TransformKind::Rect);
        view->transform()->SetParent(canvas->transform());
        auto* viewRect = static_cast<engine::RectTransform*>(view->transform());
        viewRect->SetSizeDelta({100, 100});
        GameObject* content = GameObject::Create("Content", engine::TransformKind::Rect);
        content->transform()->SetParent(view->transform());
        auto* contentRect = static_cast<engine::RectTransform*>(content->transform());
        contentRect->SetSizeDelta({300, 500});
        auto* scroll = view->AddComponent<T>();
        scroll->SetContent(contentRect);
        return scroll;
    }

    engine::Engine engine;
};

TEST_F(ScrollRectTest, TheEventsOfASwipeCarryThePointerMovement) {
    std::vector<std::string> heard;
    auto* scroll = MakeScroll<NotingScrollRect>();
    scroll->heard = &heard;

    // The way of (30, -40) in two steps is (15, -20) per step. The begin event already carries the
    // first step, and the drag after it carries that step again.
    EXPECT_TRUE(UserActions::Swipe(*scroll, {500, 500}, {530, 460}, 2));
    EXPECT_THAT(heard, ElementsAre("prepare 0,0", "begin 15,-20", "drag 15,-20", "drag 15,-20", "end 0,0"));
    EXPECT_FALSE(scroll->isDragging());

    scroll->gameObject()->SetActive(false);
    // An inactive view cannot be swiped, and the call reports this with false.
    EXPECT_FALSE(UserActions::Swipe(*scroll, {0, 0}, {10, 10}));
}

TEST_F(ScrollRectTest, ADragMovesThePositionsAgainstThePointerWithinTheirRange) {
    auto* scroll = MakeScroll<engine::ScrollRect>();
    scroll->SetVerticalNormalizedPosition(1);
    scroll->SetHorizontalNormalizedPosition(0);

    // Up by 100 of 400 shows what lies lower; left by 50 of 200 what lies further right.
    UserActions::Swipe(*scroll, {500, 500}, {450, 600}, 4);
    // 1 - 100 / 400 = 0.75, and 0 + 50 / 200 = 0.25 on the other axis. If the begin event scrolled
    // as well, five steps of 25 would count and the vertical position would be 0.6875.
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.75f);
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.25f);

    // Moves far beyond the overflow on both axes, so the positions stop at the ends of the range.
    UserActions::Swipe(*scroll, {500, 500}, {-500, 2500});
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 1.0f);

    // An axis it does not scroll along, and content that fits, stay.
    scroll->SetVertical(false);
    // At 80 wide the content fits into the view's 100, which leaves no overflow to turn movement
    // into a position, so the horizontal value keeps its 1. Vertically the overflow is still
    // there, but that axis is off.
    scroll->content()->SetSizeDelta({80, 500});
    UserActions::Swipe(*scroll, {500, 500}, {400, 400});
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 1.0f);
}

// A drag counts only between a begin and an end, so without the begin the vertical position stays
// at its initial 1, the top of the content.
TEST_F(ScrollRectTest, ADragWithoutItsBeginMovesNothing) {
    auto* scroll = MakeScroll<engine::ScrollRect>();
    PointerEventData pointer{{0, 0}, {0, 100}, {0, 0}};
    scroll->OnDrag(pointer);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
}

}  // namespace
}  // namespace engine_test
