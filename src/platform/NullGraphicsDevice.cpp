/*
 * Paints nothing: it records the batch count of the latest draw list and reports each screenshot
 * as failed.
 */
#include "platform/NullGraphicsDevice.h"

namespace platform {

void NullGraphicsDevice::render(const engine::DrawList& list, engine::Color clearColor) {
    (void)clearColor;
    batches_ = static_cast<int>(list.batchCount());
}

bool NullGraphicsDevice::saveScreenshot(const std::string& path) {
    (void)path;
    return false;
}

}  // namespace platform
