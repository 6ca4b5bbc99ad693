/*
 * Small value types and helpers for geometry and colour, used by copy and without shared state.
 * Angles are taken and returned in degrees and become radians only around the trigonometric calls.
 * The y axis points up, so a Rect starts at its bottom left and positive turns run
 * counter-clockwise. Equality compares the floats exactly, with no tolerance.
 */
#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
    // Saves the square root where lengths are only compared: {3, 4} gives 25.
    constexpr float lengthSquared() const { return x * x + y * y; }
    Vec2 normalized() const {
        float len = length();
        // A vector of almost no length has no usable direction and gives {0, 0} instead of a
        // division by nearly zero; {3, 4} gives {0.6, 0.8}.
        return len > 1e-6f ? Vec2{x / len, y / len} : Vec2{};
    }
    // Turns counter-clockwise by `degrees`.
    Vec2 rotated(float degrees) const {
        float r = degrees * kDegToRad;
        float c = std::cos(r), s = std::sin(r);
        // {1, 0} turned by 90 degrees gives {0, 1}, up to rounding.
        return {x * c - y * s, x * s + y * c};
    }
};

struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vec3() = default;
    constexpr Vec3(float ax, float ay, float az = 0.0f) : x(ax), y(ay), z(az) {}
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0.0f) {}  // NOLINT: implicit on purpose, as 2D points

    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    Vec3& operator+=(Vec3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec2 xy() const { return {x, y}; }
    float length() const { return std::sqrt(x * x + y * y + z * z); }
};

// Depth is ignored: {0, 0, 5} and {3, 4, 9} are 5 apart.
inline float distance2D(Vec3 a, Vec3 b) {
    return (a.xy() - b.xy()).length();
}

// The unsigned angle in degrees (0..180) between `v` and straight up; 0 for a vector of no length.
inline float angleFromUp(Vec2 v) {
    const float length = v.length();
    if (length < 1e-15f) return 0.0f;
    const float cosine = v.y / length;
    // Rounding can push the ratio slightly past 1, where acos would return NaN, hence the clamp.
    // {1, 0} and {-1, 0} both give 90.
    return std::acos(cosine > 1.0f ? 1.0f : (cosine < -1.0f ? -1.0f : cosine)) * kRadToDeg;
}

// Colour channels in [0, 1].
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr bool operator==(const Color&) const = default;
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color rgba8(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    // 0xRRGGBB
    static constexpr Color hex(uint32_t rgb, float alpha = 1.0f) {
        // Bits above the lowest 24 are ignored. 0xFF8000 gives red 1, green 128/255 (about 0.5)
        // and blue 0.
        return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
    }
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Tints channel by channel, alpha included: white changes nothing, and two alphas of 0.5 give
    // 0.25.
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
};

struct Rect {
    float x = 0.0f;  // left
    float y = 0.0f;  // bottom
    float w = 0.0f;
    float h = 0.0f;

    // All four edges count as inside, so a point on the border shared by two rectangles is in
    // both.
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    constexpr bool operator==(const Rect&) const = default;
};

// The edges of the smallest upright box that holds a quad's corners.
struct Extent {
    float left = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    float top = 0.0f;

    static constexpr Extent of(const Vec2 (&corners)[4]) {
        // Starts from a real corner, not from zeros, which would stretch the box to the origin.
        // Corners spanning x 2 to 5 keep left at 2.
        Extent e{corners[0].x, corners[0].x, corners[0].y, corners[0].y};
        for (const Vec2& c : corners) {
            e.left = c.x < e.left ? c.x : e.left;
            e.right = c.x > e.right ? c.x : e.right;
            e.bottom = c.y < e.bottom ? c.y : e.bottom;
            e.top = c.y > e.top ? c.y : e.top;
        }
        return e;
    }
};

// t is not clamped: lerp(10, 20, 1.5) gives 25.
inline float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
// NaN fails both comparisons and passes through unchanged.
inline float clamp01(float v) {
    return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}

}  // namespace engine
