/*
 * A plain colour value with per-channel arithmetic, usable in constant expressions. The operators
 * treat alpha like the other channels and do not clamp, so results may leave the 0 to 1 range;
 * Lerp is built on them and limits only its t.
 */
#pragma once

namespace engine {

// A linear RGBA colour, each channel nominally 0 to 1.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    // A default colour is opaque black, not transparent; clear() gives zero alpha.
    float a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    // A slightly warm yellow, not full red plus full green.
    static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
    static constexpr Color cyan() { return {0, 1, 1, 1}; }
    static constexpr Color magenta() { return {1, 0, 1, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator/(float s) const { return {r / s, g / s, b / s, a / s}; }
    // Compares the channels exactly, so colours that differ only by rounding are unequal.
    constexpr bool operator==(const Color&) const = default;

    // Interpolation with t clamped to [0, 1].
    static constexpr Color Lerp(Color from, Color to, float t) {
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        // From black to white with t at 0.25, each of r, g and b becomes 0.25 and alpha stays 1.
        return from + (to - from) * t;
    }
};

}  // namespace engine
