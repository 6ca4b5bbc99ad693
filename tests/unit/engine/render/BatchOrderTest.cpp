/*
 * Checks how BatchOrder rearranges a DrawList so that quads sharing a texture and clip form longer
 * runs without changing the picture. Each quad carries its starting index in its colour, so after
 * apply() the tests can read the new order back. Cases worked out by hand fix single rules, random
 * frames compare the result with an independent overlap test, and further lists check that nothing
 * moves without need and that fills can borrow a texture's white patch. One BatchOrder is reused
 * over several lists, so state left from one must not affect the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <vector>

#include "engine/render/BatchOrder.h"
#include "engine/render/DrawList.h"

using namespace engine;

namespace {

// Keys are letters: 'a'..'c' textures, 'f' a fill; an upper-case letter is that key clipped to kClip.
constexpr Rect kClip{0, 0, 100, 100};
constexpr Rect kOtherClip{0, 0, 100, 50};

// The textures are alike in size and differ by address alone, which is what the quads point at and
// the checks compare. Quads keep raw pointers to them, so a Keys must outlive the use of its
// lists.
struct Keys {
    Texture a{1, 1};
    Texture b{1, 1};
    Texture c{1, 1};

    const Texture* texture(char key) const {
        // Setting bit 0x20 turns an upper-case ASCII letter into its lower-case form, so 'A' and
        // 'a' give the same texture; 'f' falls to the default and yields null, a fill.
        switch (key | 0x20) {
            case 'a':
                return &a;
            case 'b':
                return &b;
            case 'c':
                return &c;
            default:
                return nullptr;
        }
    }
};

// The quad's red channel names its place in the list it started in.
Quad quad(const Texture* texture, Rect box, std::optional<Rect> clip, int id) {
    Quad q;
    q.texture = texture;
    q.corners[0] = {box.x, box.y};
    q.corners[1] = {box.x + box.w, box.y};
    q.corners[2] = {box.x + box.w, box.y + box.h};
    q.corners[3] = {box.x, box.y + box.h};
    // A float holds these small whole numbers exactly, so idOf() gets the same id back. This
    // relies on apply() leaving colours alone.
    q.color = Color{static_cast<float>(id), 0, 0, 1};
    q.clip = clip;
    return q;
}

int idOf(const Quad& q) {
    return static_cast<int>(q.color.r);
}

std::vector<int> ids(const DrawList& list) {
    std::vector<int> out;
    for (const Quad& q : list.quads())
        out.push_back(idOf(q));
    return out;
}

// What a quad can paint: its corners' box, cut by its clip; none when clipped away.
std::optional<Rect> paintedBox(const Quad& q) {
    float left = q.corners[0].x, right = left, bottom = q.corners[0].y, top = bottom;
    for (const Vec2& c : q.corners) {
        left = std::min(left, c.x);
        right = std::max(right, c.x);
        bottom = std::min(bottom, c.y);
        top = std::max(top, c.y);
    }
    if (q.clip) {
        left = std::max(left, q.clip->x);
        right = std::min(right, q.clip->x + q.clip->w);
        bottom = std::max(bottom, q.clip->y);
        top = std::min(top, q.clip->y + q.clip->h);
    }
    // Strictly greater, so a box shrunk to a line or a point still counts as painted, in keeping
    // with the rule that touching is overlapping.
    if (left > right || bottom > top) return std::nullopt;
    return Rect{left, bottom, right - left, top - bottom};
}

// Closed comparisons make shared edges count: boxes at x 0 to 10 and 10 to 20 overlap if their y
// ranges meet. A quad clipped to nothing overlaps no other.
bool overlaps(const Quad& a, const Quad& b) {
    std::optional<Rect> p = paintedBox(a), q = paintedBox(b);
    if (!p || !q) return false;
    return p->x <= q->x + q->w && q->x <= p->x + p->w && p->y <= q->y + q->h && q->y <= p->y + p->h;
}

}  // namespace

// A quad may move earlier in the list, to the latest run of its key, if it touches none of the
// quads it passes. In the first case quad 2 at x 40 to 50 passes quad 1 at 20 to 30 and joins quad
// 0, giving 0, 2, 1, 3; in the second it starts at 25, overlaps quad 1 and stays.
TEST(BatchOrder, RegroupsOnlyWhatCanMoveUnseen) {
    struct Item {
        char key;
        Rect box;
        std::optional<Rect> clip = std::nullopt;
    };
    struct Case {
        const char* name;
        std::vector<Item> items;
        // Starting ids in the order expected after apply().
        std::vector<int> expected;
    } cases[] = {
        {"interleaved apart become two runs",
         {{'a', {0, 0, 10, 10}}, {'b', {20, 0, 10, 10}}, {'a', {40, 0, 10, 10}}, {'b', {60, 0, 10, 10}}},
         {0, 2, 1, 3}},
        {"an overlapping quad keeps its place",
         {{'a', {0, 0, 10, 10}}, {'b', {20, 0, 10, 10}}, {'a', {25, 5, 10, 10}}},
         {0, 1, 2}},
        {"touching on the right counts as overlapping",
         {{'a', {0, 0, 10, 10}}, {'b', {20, 20, 10, 10}}, {'a', {30, 20, 10, 10}}},
         {0, 1, 2}},
        {"touching on the left too",
         {{'a', {0, 0, 10, 10}}, {'b', {20, 20, 10, 10}}, {'a', {10, 20, 10, 10}}},
         {0, 1, 2}},
        {"touching above too",
         {{'a', {0, 0, 10, 10}}, {'b', {20, 20, 10, 10}}, {'a', {20, 30, 10, 10}}},
         {0, 1, 2}},
        {"touching below too",
         {{'a', {0, 0, 10, 10}}, {'b', {20, 20, 10, 10}}, {'a', {20, 10, 10, 10}}},
         {0, 1, 2}},
        {"order within a key is kept",
         {{'a', {0, 0, 5, 5}},
          {'b', {10, 0, 5, 5}},
          {'a', {20, 0, 5, 5}},
          {'b', {30, 0, 5, 5}},
          {'a', {40, 0, 5, 5}}},
         {0, 2, 4, 1, 3}},
        {"a fill is a key like any other",
         {{'f', {0, 0, 10, 10}}, {'a', {20, 0, 10, 10}}, {'f', {40, 0, 10, 10}}},
         {0, 2, 1}},
        {"the same clip joins",
         {{'A', {0, 0, 10, 10}}, {'b', {20, 0, 10, 10}}, {'A', {40, 0, 10, 10}}},
         {0, 2, 1}},
        {"another clip is another key",
         {{'A', {0, 0, 10, 10}}, {'b', {20, 0, 10, 10}}, {'a', {40, 0, 10, 10}, kOtherClip}},
         {0, 1, 2}},
        {"a clipped-away part does not block",
         {{'a', {0, 0, 10, 10}}, {'b', {0, 0, 200, 200}, Rect{150, 150, 50, 50}}, {'a', {20, 20, 10, 10}}},
         {0, 2, 1}},
        {"a quad clipped to nothing blocks nothing",
         {{'a', {190, 190, 120, 120}},
          {'b', {0, 0, 200, 200}, Rect{300, 300, 10, 10}},
          {'a', {190, 190, 120, 120}}},
         {0, 2, 1}},
        {"a run is judged by its quads, not its span",
         {{'a', {40, 0, 10, 10}}, {'b', {0, 0, 10, 10}}, {'b', {90, 0, 10, 10}}, {'a', {45, 0, 10, 10}}},
         {0, 3, 1, 2}},
        {"only the latest run of the key is joined",
         {{'a', {0, 0, 10, 10}},
          {'b', {20, 0, 10, 10}},
          {'a', {40, 0, 10, 10}},
          {'c', {60, 0, 10, 10}},
          {'a', {65, 0, 10, 10}}},
         {0, 2, 1, 3, 4}},
        {"a quad painted over a moved one stays after it",
         {{'a', {0, 0, 10, 10}},
          {'b', {20, 0, 10, 10}},
          {'a', {40, 0, 10, 10}},
          {'c', {45, 5, 10, 10}},
          {'b', {48, 0, 10, 10}}},
         {0, 2, 1, 3, 4}},
    };
    Keys keys;
    BatchOrder order;  // one for all cases, as a renderer keeps it across frames
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawList list;
        int id = 0;
        for (const Item& item : c.items) {
            std::optional<Rect> clip = item.clip;
            // An explicit clip in the item wins over the one implied by an upper-case key.
            if (!clip && item.key >= 'A' && item.key <= 'Z') clip = kClip;
            list.add(quad(keys.texture(item.key), item.box, clip, id++));
        }
        order.apply(list);
        EXPECT_EQ(ids(list), c.expected);
    }
}

TEST(BatchOrder, KeepsThePictureOfRandomFrames) {
    Keys keys;
    const Texture* textures[] = {&keys.a, &keys.b, &keys.c, nullptr};
    // A fixed seed makes a failing frame repeatable.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> at(-900.0f, 900.0f);
    std::uniform_real_distribution<float> size(5.0f, 120.0f);
    std::uniform_int_distribution<int> pick(0, 3);
    BatchOrder order;
    for (int frame = 0; frame < 20; ++frame) {
        SCOPED_TRACE(frame);
        // HUD-like quads of random keys, with a crowd of sprites in one big run among them.
        DrawList list;
        auto addRandom = [&](int id) {
            std::optional<Rect> clip;
            // About one quad in four is clipped, so equal textures still split into different
            // keys.
            if (pick(rng) == 0) clip = kClip;
            list.add(quad(textures[pick(rng)], {at(rng), at(rng) * 0.5f, size(rng), size(rng)}, clip, id));
        };
        int id = 0;
        for (; id < 20; ++id)
            addRandom(id);
        for (; id < 120; ++id)
            list.add(quad(&keys.a, {at(rng) * 0.3f, at(rng) * 0.3f, 20, 20}, std::nullopt, id));
        for (; id < 400; ++id)
            addRandom(id);
        // A copy, because apply() reorders the list in place.
        const std::vector<Quad> before = list.quads();
        order.apply(list);
        const std::vector<Quad>& after = list.quads();
        ASSERT_EQ(after.size(), before.size());

        // Inverse of the new order: placeOf[id] is where that quad ended up. With equal sizes and
        // no entry left at -1, each quad appears exactly once.
        std::vector<int> placeOf(before.size(), -1);
        for (size_t p = 0; p < after.size(); ++p)
            placeOf[static_cast<size_t>(idOf(after[p]))] = static_cast<int>(p);
        for (size_t i = 0; i < before.size(); ++i) {
            ASSERT_GE(placeOf[i], 0) << "quad " << i << " lost";
            EXPECT_EQ(after[static_cast<size_t>(placeOf[i])].texture, before[i].texture);
        }
        size_t batchesBefore = 0;
        for (size_t i = 0; i < before.size(); ++i) {
            if (i == 0 || !DrawList::sameBatch(before[i - 1], before[i])) ++batchesBefore;
            for (size_t j = i + 1; j < before.size(); ++j) {
                // Quads of one batch keep their mutual order, as do quads whose painted areas
                // meet; other pairs are free to swap.
                bool mustStay = DrawList::sameBatch(before[i], before[j]) || overlaps(before[i], before[j]);
                if (!mustStay) continue;
                EXPECT_LT(placeOf[i], placeOf[j]) << "quads " << i << " and " << j;
            }
        }
        // Without this an apply() that did nothing would pass the order checks above.
        EXPECT_LT(list.batchCount(), batchesBefore);
    }
}

TEST(BatchOrder, LeavesAListWithNothingToMoveAsItIs) {
    Keys keys;
    DrawList list;
    // A crowd of sprites in one run, a stack of alternating keys over one spot, then a long strip of
    // alternating keys where each quad touches the one before it.
    for (int i = 0; i < 5000; ++i)
        list.add(quad(&keys.a, {static_cast<float>(i % 100), 0, 10, 10}, std::nullopt, i));
    for (int i = 0; i < 500; ++i)
        list.add(quad(i % 2 ? &keys.b : nullptr, {0, 0, 50, 50}, std::nullopt, 5000 + i));
    // Each quad is 10 wide and starts where the last one ended, so moving one to its key's
    // previous run would pass a neighbour it touches.
    for (int i = 0; i < 500; ++i)
        list.add(quad(i % 2 ? &keys.a : &keys.c, {i * 10.0f, 300, 10, 10}, std::nullopt, 5500 + i));
    BatchOrder order;
    order.apply(list);
    // The identity order, 0 to 5999.
    std::vector<int> expected(list.size());
    for (size_t i = 0; i < expected.size(); ++i)
        expected[i] = static_cast<int>(i);
    EXPECT_EQ(ids(list), expected);
}

// Fills after a texture with a white patch draw from the patch and so continue its run; after a
// texture without one, or before any texture, they stay fills.
TEST(BatchOrder, FillsJoinTheRunOfATextureWithAWhitePatch) {
    Texture atlas{16, 16};
    // The white patch's texture coordinate, which joined fills must show at all four corners.
    atlas.setSolidTexel(Vec2{0.25f, 0.75f});
    Texture plain{1, 1};
    DrawList list;
    list.add(quad(nullptr, {0, 0, 5, 5}, std::nullopt, 0));
    list.add(quad(&atlas, {10, 0, 5, 5}, std::nullopt, 1));
    list.add(quad(nullptr, {10, 0, 5, 5}, std::nullopt, 2));  // a life bar over its figure
    list.add(quad(nullptr, {20, 0, 5, 5}, std::nullopt, 3));
    list.add(quad(&plain, {30, 0, 5, 5}, std::nullopt, 4));
    list.add(quad(nullptr, {30, 0, 5, 5}, std::nullopt, 5));
    BatchOrder order;
    order.apply(list);
    EXPECT_EQ(ids(list), (std::vector<int>{0, 1, 2, 3, 4, 5})) << "overlaps keep their order";
    const auto& q = list.quads();
    EXPECT_EQ(q[0].texture, nullptr);
    for (int i : {2, 3}) {
        EXPECT_EQ(q[static_cast<size_t>(i)].texture, &atlas) << i;
        for (const Vec2& uv : q[static_cast<size_t>(i)].uv)
            EXPECT_EQ(uv, (Vec2{0.25f, 0.75f})) << i;
    }
    EXPECT_EQ(q[5].texture, nullptr);
    // The batches are fill 0, atlas 1 to 3, plain 4 and fill 5.
    EXPECT_EQ(list.batchCount(), 4u);
}
