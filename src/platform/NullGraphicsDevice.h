#pragma once

#include "engine/render/GraphicsDevice.h"

namespace platform {

// The headless device: it keeps no pixels, but counts the draw calls a real device would make.
class NullGraphicsDevice final : public engine::GraphicsDevice {
public:
    void render(const engine::DrawList& list, engine::Color clearColor) override;
    void present() override {}
    bool saveScreenshot(const std::string& path) override;
    int lastBatchCount() const override { return batches_; }

private:
    int batches_ = 0;
};

}  // namespace platform
