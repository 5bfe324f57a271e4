/*
 * A selectable control that adds a click event without arguments, which callers reach by reference
 * through onClick().
 */
#pragma once

#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/UiEvent.h"

namespace engine {

class Button final : public Selectable {
public:
    std::string_view kindName() const noexcept override { return "Button"; }
    UiEvent<>& onClick() noexcept { return onClick_; }

private:
    UiEvent<> onClick_;
};

}  // namespace engine
