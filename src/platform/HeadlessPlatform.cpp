/*
 * Runs the game without a window: no events, a fixed frame length, and audio that is recorded
 * rather than played. Waiting for the next frame does not sleep; it only moves the recorder's time
 * on by one frame.
 */
#include "platform/HeadlessPlatform.h"

#include "engine/audio/RecordingAudioBackend.h"
#include "platform/NullGraphicsDevice.h"
#include "platform/SdlGraphicsDevice.h"
#include "platform/TtfFontRasterizer.h"

namespace platform {

namespace {
constexpr int kOffscreenWidth = 1280;
constexpr int kOffscreenHeight = 720;

std::unique_ptr<engine::RecordingAudioBackend> makeAudio(engine::RecordingAudioBackend*& raw) {
    auto audio = std::make_unique<engine::RecordingAudioBackend>();
    raw = audio.get();
    return audio;
}
}  // namespace

// audio_ is declared before services_, so its nullptr is set first and makeAudio then fills it;
// services_ owns the recorder and audio_ only borrows it.
HeadlessPlatform::HeadlessPlatform(const std::string& saveDir, bool offscreen)
    : audio_(nullptr), services_(saveDir, makeAudio(audio_), std::make_unique<TtfFontRasterizer>()) {
    if (offscreen) device_ = SdlGraphicsDevice::offscreen(kOffscreenWidth, kOffscreenHeight);
    letterbox_ = engine::Letterbox::fit(kOffscreenWidth, kOffscreenHeight);
    // Also the fallback when no offscreen device could be made.
    if (!device_) device_ = std::make_unique<NullGraphicsDevice>();
}

HeadlessPlatform::~HeadlessPlatform() = default;

bool HeadlessPlatform::pumpEvents(engine::Input& input) {
    (void)input;
    return true;
}

void HeadlessPlatform::waitForNextFrame(int targetFrameRate) {
    (void)targetFrameRate;
    audio_->advance(kFixedFrameSeconds);  // one-shot sounds end on the game's own clock
}

}  // namespace platform
