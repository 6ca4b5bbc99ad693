#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Math.h"
#include "engine/render/Affine2D.h"
#include "engine/render/BatchOrder.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawnText.h"

namespace engine {

class Canvas;
class FontRasterizer;
class GameObject;
class Renderable;
class Scene;

// Turns the live scene tree into one frame's draw list. World renderables are stable-sorted by sorting
// order and drawn through the main camera; a world-space canvas joins them as one unit at its own
// sorting order, its renderables in tree order. Screen canvases follow on top, ordered by sorting order
// then tree order, in canvas units. Inactive subtrees, disabled behaviours and disabled canvases draw
// nothing; world renderables whose bounds lie off screen are skipped. Quads that overlap nothing in
// between are then grouped by texture, so the device needs few draw calls. Keep one per window: its
// lists are reused from frame to frame.
//
// A frame does what changed since the last one: it walks only active children, takes each renderable's
// map and bounds from its placement while its pose and shape stay, starts the depth order from the last
// frame's and mends it by insertion, and lets armatures of one data share a moment's pose. The full
// walk does all of it afresh each frame, with the same picture.
class SceneRenderer {
public:
    enum class Mode : uint8_t { Incremental, FullWalk };

    explicit SceneRenderer(Mode mode = Mode::Incremental) : mode_(mode) {}

    // Replaces `out` with the frame of `scene`.
    // With `texts`, what each label draws is listed there too, each marked where a later quad covers it.
    void render(Scene& scene, DrawList& out, FontRasterizer* fonts, DrawnTexts* texts = nullptr);

    // World renderables skipped as off screen in the last frame.
    size_t culledCount() const { return culled_; }

private:
    struct Item {
        const Renderable* renderable;
        float alpha;
        std::optional<Rect> clip;
        uint64_t pose;
    };
    // A world renderable, or (with none) the world-space canvas `group`.
    struct WorldEntry {
        int order;
        uint32_t sequence;
        const Renderable* renderable;
        uint32_t group;
        uint64_t pose;  // the largest transform stamp of its object and their ancestors
    };
    struct Group {
        int order;
        uint32_t sequence;
        bool worldSpace;
        uint32_t first;
        uint32_t count;
        const Canvas* canvas;
    };
    struct Walk {
        int group;  // -1: not under a canvas
        float alpha;
        std::optional<Rect> clip;
        uint64_t pose;
    };

    void collect(const GameObject& object, Walk walk);
    void collectBehaviours(const GameObject& object, const Walk& walk);
    // Fills depth_ with world_'s entries in drawing order.
    void sortWorld();
    void insertionSort();
    const void* identity(const WorldEntry& entry) const;
    uint32_t& rank(const WorldEntry& entry) const;
    void drawWorld(const WorldEntry& entry, DrawList& out, const Affine2D& view, const Rect& seen,
                   FontRasterizer* fonts, DrawnTexts* texts);
    void drawGroup(const Group& group, DrawList& out, const Affine2D& view, FontRasterizer* fonts,
                   DrawnTexts* texts) const;
    bool incremental() const { return mode_ == Mode::Incremental; }

    Mode mode_;
    std::vector<WorldEntry> world_;  // in tree order
    std::vector<uint32_t> depth_;    // world_ in drawing order
    std::vector<Group> groups_;
    std::vector<Item> items_;
    std::vector<uint32_t> screenOrder_;
    // The last frame's drawing order, by renderable or canvas, and scratch for the next.
    std::vector<const void*> ranked_;
    std::vector<uint32_t> slots_;
    std::vector<uint32_t> fresh_;
    BatchOrder batches_;
    uint32_t sequence_ = 0;
    size_t culled_ = 0;
};

}  // namespace engine
