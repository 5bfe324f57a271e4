#pragma once

namespace tween {

// How a tween's loops follow each other: each from the start again, back and
// forth, or each from where the last one ended.
enum class LoopType { Restart, Yoyo, Incremental };

}  // namespace tween
