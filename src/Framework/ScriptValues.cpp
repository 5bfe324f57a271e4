/*
 * Builds and reads small value types for scripts and wraps script functions as UI actions. The
 * functions are independent and keep no state; points arrive by value, so an offset returns a new
 * point and leaves the caller's unchanged.
 */
#include "Framework/ScriptValues.h"

#include <utility>

#include "platform/lua/ScriptError.h"

engine::Vector2 ScriptValues::Vector2(float x, float y) { return {x, y}; }

engine::Vector3 ScriptValues::Vector3(float x, float y, std::optional<float> z) { return {x, y, z.value_or(0)}; }

engine::Vector4 ScriptValues::Vector4(float x, float y, std::optional<float> z, std::optional<float> w) { return {x, y, z.value_or(0), w.value_or(0)}; }

engine::Color ScriptValues::Color(float r, float g, float b, float a) { return {r, g, b, a}; }

engine::Vector3 ScriptValues::OffsetPtX(engine::Vector3 point, float t) { return {point.x + t, point.y, point.z}; }

engine::Vector3 ScriptValues::OffsetPtY(engine::Vector3 point, float t) { return {point.x, point.y + t, point.z}; }

engine::Vector3 ScriptValues::OffsetPt(engine::Vector3 point, float x, float y, std::optional<float> z) {
    // (1, 2, 3) moved by x 10 and y 20 without a z gives (11, 22, 3).
    return {point.x + x, point.y + y, point.z + z.value_or(0)};
}

float ScriptValues::GetRectLeft(const engine::Rect& rect) { return rect.x; }

float ScriptValues::GetRectRight(const engine::Rect& rect) { return rect.x + rect.width; }

float ScriptValues::GetRectTop(const engine::Rect& rect) { return rect.y; }

// The bottom is the larger y: y 5 and height 20 give 25.
float ScriptValues::GetRectBottom(const engine::Rect& rect) { return rect.y + rect.height; }

float ScriptValues::GetRectHeight(const engine::Rect& rect) { return rect.height; }

engine::UiAction ScriptValues::ToUAction(std::function<void()> action) {
    // Checked here so that a missing function raises where the script passes it; calling an empty
    // std::function would throw only later, when the action runs.
    if (!action) throw lua::ScriptError("bad argument #1 to 'ToUAction' (function expected, got nil)");
    return engine::UiAction(std::move(action));
}
