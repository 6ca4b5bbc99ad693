/*
 * Splits a polygon's outline into convex pieces of at most maxVertices points. The outline is
 * cleaned and turned counter-clockwise first, because the later tests read a left turn as convex.
 * A convex outline is cut as a fan; another is cut into triangles by ear clipping, and neighbours
 * are then merged while the union stays convex and small enough. The pieces are lists of indices
 * into the cleaned points, so a shared edge is found by comparing integers, not coordinates.
 */
#include "engine/physics/ConvexDecomposition.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Compared both with squared distances, where it means points about 0.0003 apart, and with cross
// products, where it means twice a triangle's area.
constexpr float kEpsilon = 1e-7f;

using Indices = std::vector<size_t>;

// Twice the signed area of the triangle o, a, b, positive for a left turn: (0,0), (1,0), (0,1)
// gives 1.
float cross(Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

float signedArea(const std::vector<Vec2>& p) {
    float twice = 0.0f;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vec2& a = p[i];
        const Vec2& b = p[(i + 1) % p.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return 0.5f * twice;
}

// Counter-clockwise, without repeated or collinear points.
std::vector<Vec2> cleaned(const std::vector<Vec2>& polygon) {
    std::vector<Vec2> p;
    for (const Vec2& v : polygon)
        if (p.empty() || (v - p.back()).lengthSquared() > kEpsilon) p.push_back(v);
    // Handles an outline that repeats its first point at the end.
    while (p.size() > 1 && (p.front() - p.back()).lengthSquared() <= kEpsilon)
        p.pop_back();
    for (size_t i = 0; p.size() >= 3 && i < p.size();) {
        const Vec2& prev = p[(i + p.size() - 1) % p.size()];
        const Vec2& next = p[(i + 1) % p.size()];
        if (std::fabs(cross(prev, p[i], next)) <= kEpsilon) {
            p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
            // Removing a point gives its neighbours a new angle, so points already passed are
            // tested again. Fewer than three may remain, which decomposeConvex treats as no
            // polygon.
            i = 0;
            continue;
        }
        ++i;
    }
    if (p.size() >= 3 && signedArea(p) < 0.0f) std::reverse(p.begin(), p.end());
    return p;
}

// Needs counter-clockwise order. Straight corners pass, as merging can create them.
bool isConvex(const std::vector<Vec2>& p, const Indices& idx) {
    for (size_t i = 0; i < idx.size(); ++i) {
        Vec2 a = p[idx[i]];
        Vec2 b = p[idx[(i + 1) % idx.size()]];
        Vec2 c = p[idx[(i + 2) % idx.size()]];
        if (cross(a, b, c) < -kEpsilon) return false;
    }
    return true;
}

bool inTriangle(Vec2 q, Vec2 a, Vec2 b, Vec2 c) {
    // Points on the border count as inside, so a vertex that only touches a candidate ear still
    // blocks it.
    return cross(a, b, q) >= 0.0f && cross(b, c, q) >= 0.0f && cross(c, a, q) >= 0.0f;
}

std::vector<Indices> earClip(const std::vector<Vec2>& p) {
    std::vector<Indices> triangles;
    Indices ring(p.size());
    for (size_t i = 0; i < ring.size(); ++i)
        ring[i] = i;
    while (ring.size() > 3) {
        bool clipped = false;
        for (size_t i = 0; i < ring.size() && !clipped; ++i) {
            size_t a = ring[(i + ring.size() - 1) % ring.size()], b = ring[i],
                   c = ring[(i + 1) % ring.size()];
            // A reflex or flat corner is not an ear.
            if (cross(p[a], p[b], p[c]) <= kEpsilon) continue;
            bool blocked = std::any_of(ring.begin(), ring.end(), [&](size_t v) {
                return v != a && v != b && v != c && inTriangle(p[v], p[a], p[b], p[c]);
            });
            if (blocked) continue;
            triangles.push_back({a, b, c});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        // A full round without an ear, as a self-crossing outline can cause, ends the search; the
        // triangles found so far are returned and cover only part of the outline.
        if (!clipped) return triangles;
    }
    if (cross(p[ring[0]], p[ring[1]], p[ring[2]]) > kEpsilon) triangles.push_back(ring);
    return triangles;
}

// The union of two counter-clockwise pieces sharing the edge u->v in `a` (v->u in `b`), or empty.
Indices joined(const Indices& a, const Indices& b) {
    // For a = {0,1,2} and b = {0,2,3} the shared edge is 2->0 in a. The result takes a from 0
    // round to 2, then the rest of b: {0,1,2,3}. Its size is the sum of both less 2.
    for (size_t i = 0; i < a.size(); ++i) {
        size_t u = a[i], v = a[(i + 1) % a.size()];
        for (size_t j = 0; j < b.size(); ++j) {
            if (b[j] != v || b[(j + 1) % b.size()] != u) continue;
            Indices out;
            for (size_t k = 0; k < a.size(); ++k)
                out.push_back(a[(i + 1 + k) % a.size()]);  // v .. u
            for (size_t k = 2; k < b.size(); ++k)
                out.push_back(b[(j + k) % b.size()]);  // after u .. before v
            return out;
        }
    }
    return {};
}

void mergeNeighbours(const std::vector<Vec2>& p, size_t maxVertices, std::vector<Indices>& pieces) {
    // Starts over after each merge, since the larger piece may now fit others and the positions
    // have shifted. It ends because every merge leaves one piece fewer.
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < pieces.size() && !merged; ++i) {
            for (size_t j = i + 1; j < pieces.size() && !merged; ++j) {
                Indices u = joined(pieces[i], pieces[j]);
                if (u.empty() || u.size() > maxVertices || !isConvex(p, u)) continue;
                pieces[i] = std::move(u);
                // j is above i, so the erase does not move the piece just stored.
                pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(j));
                merged = true;
            }
        }
    }
}

}  // namespace

void decomposeConvex(const std::vector<Vec2>& polygon, size_t maxVertices,
                     std::vector<std::vector<Vec2>>& pieces) {
    pieces.clear();
    std::vector<Vec2> p = cleaned(polygon);
    // Such input leaves `pieces` empty.
    if (p.size() < 3 || maxVertices < 3) return;
    std::vector<Indices> parts;
    Indices all(p.size());
    for (size_t i = 0; i < all.size(); ++i)
        all[i] = i;
    if (isConvex(p, all)) {
        // A fan from the first point keeps every piece convex.
        for (size_t i = 1; i + 1 < p.size(); i += maxVertices - 2) {
            // With 8 points and maxVertices 5, i steps by 3 and gives {0,1,2,3,4} and {0,4,5,6,7}.
            // Successive fans share a point, so no gap opens between them.
            Indices fan{0};
            for (size_t k = i; k < p.size() && k <= i + maxVertices - 2; ++k)
                fan.push_back(k);
            parts.push_back(std::move(fan));
        }
    } else {
        parts = earClip(p);
        mergeNeighbours(p, maxVertices, parts);
    }
    for (const Indices& part : parts) {
        std::vector<Vec2> piece;
        for (size_t i : part)
            piece.push_back(p[i]);
        pieces.push_back(std::move(piece));
    }
}

}  // namespace engine
