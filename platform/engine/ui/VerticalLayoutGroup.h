/*
 * Picks the vertical direction of the shared layout base by answering true from IsVertical; the
 * base does the rest.
 */
#pragma once

#include "platform/engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    std::string_view kindName() const noexcept override { return "VerticalLayoutGroup"; }

private:
    bool IsVertical() const noexcept override { return true; }
};

}  // namespace engine
