/*
 * Samples curves into polylines and widens polylines into closed outlines. The functions keep no
 * state and pass plain point lists, so they chain freely: a curve or arc can serve as a spine, be
 * respaced by `evenly` and be widened by `ribbon`.
 */
#include "scene/art/Path.h"

#include <algorithm>
#include <cmath>

namespace scene {

using engine::Vec2;

std::vector<Vec2> Path::curve(Vec2 a, Vec2 b, Vec2 c, int count) {
    std::vector<Vec2> out;
    // At least two points, so count - 1 is never zero and both ends are sampled.
    count = std::max(count, 2);
    for (int i = 0; i < count; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(count - 1), s = 1.0f - t;
        // Halfway along, the weights are 1/4, 1/2 and 1/4, so the curve bends towards b without
        // reaching it.
        out.push_back(a * (s * s) + b * (2 * s * t) + c * (t * t));
    }
    return out;
}

std::vector<Vec2> Path::curve(Vec2 a, Vec2 b, Vec2 c, Vec2 d, int count) {
    std::vector<Vec2> out;
    count = std::max(count, 2);
    for (int i = 0; i < count; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(count - 1), s = 1.0f - t;
        out.push_back(a * (s * s * s) + b * (3 * s * s * t) + c * (3 * s * t * t) + d * (t * t * t));
    }
    return out;
}

std::vector<Vec2> Path::arc(Vec2 centre, Vec2 radii, float fromDegrees, float toDegrees, int count) {
    std::vector<Vec2> out;
    count = std::max(count, 2);
    for (int i = 0; i < count; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(count - 1);
        float r = (fromDegrees + (toDegrees - fromDegrees) * t) * engine::kDegToRad;
        // Both ends are included, so an arc from 0 to 360 repeats its first point.
        out.push_back({centre.x + radii.x * std::cos(r), centre.y + radii.y * std::sin(r)});
    }
    return out;
}

std::vector<Vec2> Path::ribbon(const std::vector<Vec2>& spine, const std::function<float(float)>& width) {
    size_t n = spine.size();
    if (n < 2) return {};
    std::vector<Vec2> left, right;
    for (size_t i = 0; i < n; ++i) {
        // Takes the direction from the neighbours on both sides, which smooths the corners. The
        // first and last points have just one neighbour and use their own segment.
        Vec2 dir = spine[std::min(i + 1, n - 1)] - spine[i == 0 ? 0 : i - 1];
        Vec2 normal = Vec2{-dir.y, dir.x}.normalized();
        float half = width(static_cast<float>(i) / static_cast<float>(n - 1)) * 0.5f;
        left.push_back(spine[i] + normal * half);
        right.push_back(spine[i] - normal * half);
    }
    // The right side is added backwards, so the outline runs up one side and down the other.
    left.insert(left.end(), right.rbegin(), right.rend());
    return left;
}

std::vector<Vec2> Path::evenly(const std::vector<Vec2>& line, int count) {
    std::vector<Vec2> out;
    if (line.empty() || count < 2) return line;
    std::vector<float> at(line.size(), 0.0f);
    for (size_t i = 1; i < line.size(); ++i)
        at[i] = at[i - 1] + (line[i] - line[i - 1]).length();
    size_t piece = 0;
    for (int k = 0; k < count; ++k) {
        float want = at.back() * static_cast<float>(k) / static_cast<float>(count - 1);
        // `want` only grows, so the search never goes back. For segments of length 1 and 3 and a
        // count of 3, the middle point wants 2 and lands a third of the way along the second.
        while (piece + 2 < line.size() && at[piece + 1] < want)
            ++piece;
        float span = at[piece + 1] - at[piece];
        // Repeated points give a span of zero, and t then stays 0.
        float t = span > 0.0f ? engine::clamp01((want - at[piece]) / span) : 0.0f;
        out.push_back(line[piece] + (line[piece + 1] - line[piece]) * t);
    }
    return out;
}

std::vector<Vec2> Path::joined(std::vector<Vec2> a, const std::vector<Vec2>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace scene
