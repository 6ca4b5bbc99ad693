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
class SceneRenderer {
public:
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
    };
    // A world renderable, or (with none) the world-space canvas `group`.
    struct WorldEntry {
        int order;
        uint32_t sequence;
        const Renderable* renderable;
        uint32_t group;
    };
    struct Group {
        int order;
        uint32_t sequence;
        bool worldSpace;
        uint32_t first;
        uint32_t count;
    };
    struct Walk {
        int group;  // -1: not under a canvas
        float alpha;
        std::optional<Rect> clip;
    };

    void collect(const GameObject& object, Walk walk);
    void collectBehaviours(const GameObject& object, const Walk& walk);
    void drawGroup(const Group& group, DrawList& out, const Affine2D& view, FontRasterizer* fonts,
                   DrawnTexts* texts) const;

    std::vector<WorldEntry> world_;
    std::vector<Group> groups_;
    std::vector<Item> items_;
    std::vector<uint32_t> screenOrder_;
    BatchOrder batches_;
    uint32_t sequence_ = 0;
    size_t culled_ = 0;
};

}  // namespace engine
