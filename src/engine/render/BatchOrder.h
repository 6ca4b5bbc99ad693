#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

// Regroups a frame's draw list so that the device needs fewer draw calls, with the same picture. A quad
// moves back to the latest earlier run of its texture and clip when it overlaps no quad of the runs in
// between; otherwise it stays where it is. Overlap is judged on corner bounding boxes cut by the clip.
// Quads of one key keep their order, and so do any two that overlap. Keep one per renderer: its buffers
// are reused from frame to frame.
class BatchOrder {
public:
    void apply(DrawList& list);

private:
    // Closed box in canvas units; the empty one has infinite bounds the wrong way round.
    struct Box {
        float left;
        float bottom;
        float right;
        float top;

        static Box empty();
        static Box of(const Quad& quad);
        bool overlaps(const Box& other) const {
            return left <= other.right && other.left <= right && bottom <= other.top && other.bottom <= top;
        }
        void add(const Box& other);
    };
    struct Run {
        uint32_t head;  // also the quad that holds the run's key
        uint32_t tail;
        uint32_t count;
        // The union box is grown only when a later quad asks for it: most runs are never asked.
        uint32_t boxed;      // quads in `box` so far
        uint32_t boxedTail;  // the last of them
        Box box;

        bool inPlace(uint32_t position) const { return head == position && tail - head + 1 == count; }
    };

    static void adoptSolidPatches(std::span<Quad> quads);
    void place(std::span<const Quad> quads, uint32_t index);
    bool blocks(std::span<const Quad> quads, Run& run, const Box& box);
    const Box& unionBox(std::span<const Quad> quads, Run& run);
    void join(Run& run, uint32_t index);
    void rewrite(std::span<Quad> quads);

    std::vector<uint32_t> next_;  // per quad: the next of its run
    std::vector<Run> runs_;       // in painting order
    std::vector<Quad> moved_;     // quads of the runs that left their places, in their new order
    bool anyMoved_ = false;
};

}  // namespace engine
