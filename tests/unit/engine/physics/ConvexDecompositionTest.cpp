/*
 * Feeds outlines to decomposeConvex and judges the pieces by geometry alone, so a test holds
 * whichever way an outline is cut. The shapes built here cover a plain triangle, a convex outline
 * with too many corners, and two with inward corners, one of them wound clockwise. Pieces must be
 * convex, counterclockwise, of three to eight corners, and together as large as the outline.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/ConvexDecomposition.h"

using namespace engine;

namespace {

// Shoelace sum, so the sign tells the winding: the triangle (0,0), (1,0), (0,1) gives +0.5, while
// the clockwise comb gives -8.
float area(const std::vector<Vec2>& p) {
    float twice = 0.0f;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vec2& a = p[i];
        const Vec2& b = p[(i + 1) % p.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return 0.5f * twice;
}

bool convexCounterClockwise(const std::vector<Vec2>& p) {
    for (size_t i = 0; i < p.size(); ++i) {
        Vec2 a = p[i], b = p[(i + 1) % p.size()], c = p[(i + 2) % p.size()];
        // A negative cross product is a right turn at b. The small tolerance lets corners on a
        // straight line pass despite rounding.
        if ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) < -1e-6f) return false;
    }
    return true;
}

std::vector<Vec2> star(int tips) {
    std::vector<Vec2> p;
    for (int i = 0; i < tips * 2; ++i) {
        // Even corners are tips at radius 3 and odd ones notches at radius 1, so star(7) has 14
        // corners, 7 of them turning inward.
        float r = i % 2 ? 1.0f : 3.0f;
        float a = kPi * float(i) / float(tips);
        p.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return p;
}

std::vector<Vec2> circle(int n) {
    std::vector<Vec2> p;
    for (int i = 0; i < n; ++i)
        p.push_back({std::cos(2 * kPi * float(i) / float(n)), std::sin(2 * kPi * float(i) / float(n))});
    return p;
}

}  // namespace

TEST(ConvexDecomposition, PiecesAreConvexSmallAndCoverTheOutline) {
    struct Case {
        const char* name;
        std::vector<Vec2> outline;
    };
    std::vector<Vec2> clockwiseComb = {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 2},
                                       {3, 2}, {3, 1}, {4, 1}, {4, 2}, {5, 2}, {5, 0}};
    for (const Case& c : {Case{"triangle", {{0, 0}, {1, 0}, {0, 1}}}, Case{"20-gon", circle(20)},
                          Case{"star", star(7)}, Case{"clockwise comb", clockwiseComb}}) {
        std::vector<std::vector<Vec2>> pieces;
        decomposeConvex(c.outline, 8, pieces);
        ASSERT_FALSE(pieces.empty()) << c.name;
        float covered = 0.0f;
        for (const auto& piece : pieces) {
            EXPECT_GE(piece.size(), 3u) << c.name;
            EXPECT_LE(piece.size(), 8u) << c.name;
            EXPECT_TRUE(convexCounterClockwise(piece)) << c.name;
            covered += area(piece);
        }
        // Pieces count as positive area, so a gap lowers the sum and an overlap raises it. The
        // outline needs fabs because the comb's own area is negative.
        EXPECT_NEAR(covered, std::fabs(area(c.outline)), 1e-4f) << c.name;
    }
}

TEST(ConvexDecomposition, DegenerateOutlinesGiveNothing) {
    std::vector<std::vector<Vec2>> pieces;
    // Too few corners, corners on one line, and corners all on one spot: none encloses an area.
    for (const std::vector<Vec2>& outline : {std::vector<Vec2>{},
                                             {{0, 0}, {1, 1}},
                                             {{0, 0}, {1, 1}, {2, 2}, {3, 3}},
                                             {{1, 1}, {1, 1}, {1, 1}}}) {
        decomposeConvex(outline, 8, pieces);
        EXPECT_TRUE(pieces.empty());
    }
}
