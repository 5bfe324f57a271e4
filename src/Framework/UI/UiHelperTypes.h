#pragma once

namespace orvex::Framework::UI {

// The UI helpers as templates and scripts know them. Template kinds:
// "ScrollRectNested" (the scroll view's fields and "ParentScrollRect", a
// reference), "OrvexNodeReference" ("reference", a reference) and
// "OrvexAdjustColliderSize". A nested scroll view reaches scripts as the scroll
// view it is.
class UiHelperTypes {
public:
    static void Register();
};

}  // namespace orvex::Framework::UI
