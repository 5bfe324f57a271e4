#pragma once

#include "platform/engine/scene/Handle.h"
#include "platform/engine/ui/ScrollRect.h"

namespace lua {
template <class T>
class Class;
}  // namespace lua

namespace orvex::Framework::UI {

// A scroll view inside another: a drag that starts across the directions it
// scrolls in goes to the enclosing scroll view instead, for the whole drag. So a
// horizontal list in a vertical page scrolls the page when the finger moves
// mostly up or down. Without a live parent it is a plain scroll view.
class ScrollRectNested final : public engine::ScrollRect {
public:
    static constexpr const char* kLuaName = "orvex.Framework.UI.ScrollRectNested";
    std::string_view kindName() const noexcept override { return "ScrollRectNested"; }

    // Set in the template.
    engine::Handle<engine::ScrollRect> ParentScrollRect;

    void OnInitializePotentialDrag(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

private:
    // The current drag goes to the parent.
    bool _routeToParent = false;
};

void DescribeLuaType(lua::Class<ScrollRectNested>& type);

}  // namespace orvex::Framework::UI
