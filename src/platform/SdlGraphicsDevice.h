#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/GraphicsDevice.h"
#include "engine/render/Letterbox.h"
#include "engine/render/Texture.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Window;

namespace platform {

// Draws draw lists with an SDL renderer: the list's canvas fitted into the output, runs of quads that
// share a texture and clip in one SDL_RenderGeometry call, vertex colours for tint and alpha, straight
// alpha blending. Engine textures are uploaded when first drawn and again when their version changes
// (only their changed rectangle when the device holds the version it is counted from); uploads whose
// texture is gone are freed.
class SdlGraphicsDevice final : public engine::GraphicsDevice {
public:
    // On the window, with a hardware renderer when there is one; none when SDL cannot make a renderer.
    static std::unique_ptr<SdlGraphicsDevice> forWindow(SDL_Window* window, bool vsync);
    // On a `width` x `height` surface with the software renderer: needs no display.
    static std::unique_ptr<SdlGraphicsDevice> offscreen(int width, int height);

    ~SdlGraphicsDevice() override;
    SdlGraphicsDevice(const SdlGraphicsDevice&) = delete;
    SdlGraphicsDevice& operator=(const SdlGraphicsDevice&) = delete;

    void render(const engine::DrawList& list, engine::Color clearColor) override;
    void present() override;
    bool saveScreenshot(const std::string& path) override;
    int lastBatchCount() const override { return static_cast<int>(batches_.size()); }

    // The pixels of the last frame; none before the first one.
    engine::TexturePtr captureFrame();
    // Output size in pixels and where the canvas lies in it.
    engine::Letterbox letterbox() const { return letterbox_; }
    // Engine textures currently held on the renderer.
    size_t uploadedTextureCount() const { return uploads_.size(); }

private:
    struct Upload {
        SDL_Texture* texture = nullptr;
        uint64_t version = 0;
        std::weak_ptr<const engine::Texture> owner;
        bool owned = false;  // the engine texture was shared: `owner` tells when it is gone
        uint64_t lastFrame = 0;
    };
    struct Batch {
        SDL_Texture* texture;
        int clip[4];  // x, y, w, h in output pixels: the canvas, or less
        int firstQuad;
        int quadCount;
    };

    SdlGraphicsDevice(SDL_Renderer* renderer, SDL_Surface* surface);

    SDL_Texture* upload(const engine::Texture& texture);
    void sendChanges(SDL_Texture* target, const engine::Texture& texture);
    void forgetUnused();
    void build(const engine::DrawList& list);
    void draw();
    bool clipFor(const engine::Quad& quad, int out[4]) const;

    SDL_Renderer* renderer_;
    SDL_Surface* surface_;  // offscreen only
    engine::Letterbox letterbox_;
    engine::Color clearColor_;
    std::unordered_map<uint64_t, Upload> uploads_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Batch> batches_;
    uint64_t frame_ = 0;
    bool hasFrame_ = false;
};

}  // namespace platform
