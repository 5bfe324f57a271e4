#pragma once

#include <functional>
#include <optional>

#include "platform/engine/ui/UiAction.h"
#include "platform/engine/values/Color.h"
#include "platform/engine/values/Rect.h"
#include "platform/engine/values/Vector2.h"
#include "platform/engine/values/Vector3.h"
#include "platform/engine/values/Vector4.h"

// The script functions that build vectors and colours (a left-out z or w is
// 0), offset points, read rectangles (top is the smaller y) and wrap actions
// for UI events.
class ScriptValues {
public:
    static engine::Vector2 Vector2(float x, float y);
    static engine::Vector3 Vector3(float x, float y, std::optional<float> z);
    static engine::Vector4 Vector4(float x, float y, std::optional<float> z, std::optional<float> w);
    static engine::Color Color(float r, float g, float b, float a);
    static engine::Vector3 OffsetPtX(engine::Vector3 point, float t);
    static engine::Vector3 OffsetPtY(engine::Vector3 point, float t);
    static engine::Vector3 OffsetPt(engine::Vector3 point, float x, float y, std::optional<float> z);
    static float GetRectLeft(const engine::Rect& rect);
    static float GetRectRight(const engine::Rect& rect);
    static float GetRectTop(const engine::Rect& rect);
    static float GetRectBottom(const engine::Rect& rect);
    static float GetRectHeight(const engine::Rect& rect);
    // The UI action that calls `action`; raises the bad-argument error without one.
    static engine::UiAction ToUAction(std::function<void()> action);
};
