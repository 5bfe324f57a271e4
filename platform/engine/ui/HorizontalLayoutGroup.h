/*
 * Fixes the shared layout to a row: IsVertical() answers false, so the inherited ArrangeChildren()
 * advances rightwards.
 */
#pragma once

#include "platform/engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    std::string_view kindName() const noexcept override { return "HorizontalLayoutGroup"; }

private:
    bool IsVertical() const noexcept override { return false; }
};

}  // namespace engine
