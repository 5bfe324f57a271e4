/*
 * Holds whether the cursor is visible, which it is at first.
 */
#pragma once

namespace engine::detail {

struct CursorState {
    bool visible = true;
};

}  // namespace engine::detail
