#pragma once

#include <string>

#include "engine/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

// Where a frame's draw list goes: a window, an offscreen surface, or nowhere (headless).
class GraphicsDevice {
public:
    virtual ~GraphicsDevice() = default;
    virtual void render(const DrawList& list, Color clearColor) = 0;
    virtual void present() = 0;
    // PNG of the last rendered frame; false when there is none or the file could not be written.
    virtual bool saveScreenshot(const std::string& path) = 0;
    // Texture switches of the last frame (batches drawn), for the benchmark.
    virtual int lastBatchCount() const = 0;
};

}  // namespace engine
