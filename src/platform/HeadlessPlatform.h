#pragma once

#include <memory>
#include <string>

#include "platform/Platform.h"
#include "platform/PlatformServices.h"

namespace engine {
class RecordingAudioBackend;
}

namespace platform {

// No window and no sound: frames of exactly one 60th of a second, as fast as the machine runs them.
// With `offscreen`, frames are painted by the software renderer so that screenshots work.
class HeadlessPlatform final : public Platform {
public:
    HeadlessPlatform(const std::string& saveDir, bool offscreen);
    ~HeadlessPlatform() override;

    engine::Services services() override { return services_.services(); }
    engine::GraphicsDevice& graphics() override { return *device_; }
    engine::Letterbox letterbox() const override { return letterbox_; }
    bool pumpEvents(engine::Input& input) override;
    float frameSeconds() override { return kFixedFrameSeconds; }
    void waitForNextFrame(int targetFrameRate) override;

private:
    engine::RecordingAudioBackend* audio_;
    PlatformServices services_;
    std::unique_ptr<engine::GraphicsDevice> device_;
    engine::Letterbox letterbox_;
};

}  // namespace platform
