/*
 * Turns a draw list into SDL geometry in two steps: build() brings the textures up to date and
 * packs the visible quads into vertices_ and batches_, then draw() sends those arrays to the
 * renderer. Both steps work in the letterbox_ that render() fits first. As draw() needs nothing
 * but kept state, captureFrame() can repeat the last frame without its list. Uploads are keyed by
 * texture id and marked with frame_, by which the periodic sweep ages those it cannot track. The
 * result stays in the back buffer until present().
 */
#include "platform/SdlGraphicsDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/PngFile.h"

namespace platform {

namespace {

// Frames an upload of a texture that is not shared (so cannot say it is gone) survives undrawn.
constexpr uint64_t kUntrackedFramesKept = 120;
// Frames between sweeps of the uploads.
constexpr uint64_t kSweepInterval = 30;

// Clamped before scaling, so that a value out of range saturates instead of wrapping in the byte:
// 1.5 gives 255, -0.2 gives 0, and 0.5 gives 127.5, rounded to 128.
Uint8 toByte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

int roundPixel(float v) {
    return static_cast<int>(std::lround(v));
}

}  // namespace

std::unique_ptr<SdlGraphicsDevice> SdlGraphicsDevice::forWindow(SDL_Window* window, bool vsync) {
    if (!window) return nullptr;
    Uint32 sync = vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | sync);
    // Second try without asking for acceleration, so that a software renderer will do too; the
    // vsync wish stays.
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, sync);
    if (!renderer) return nullptr;
    return std::unique_ptr<SdlGraphicsDevice>(new SdlGraphicsDevice(renderer, nullptr));
}

// The software renderer draws straight into the surface, so the two must live together: the device
// takes both over, and a failure before that frees the surface here.
std::unique_ptr<SdlGraphicsDevice> SdlGraphicsDevice::offscreen(int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<SdlGraphicsDevice>(new SdlGraphicsDevice(renderer, surface));
}

// Fits the default canvas at once, so that letterbox() has an answer before the first render().
SdlGraphicsDevice::SdlGraphicsDevice(SDL_Renderer* renderer, SDL_Surface* surface)
    : renderer_(renderer), surface_(surface) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    letterbox_ = engine::Letterbox::fit(static_cast<float>(w), static_cast<float>(h));
}

// Textures go before the renderer they belong to, and the surface last, since the renderer draws
// into it.
SdlGraphicsDevice::~SdlGraphicsDevice() {
    for (auto& [id, up] : uploads_)
        SDL_DestroyTexture(up.texture);
    SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void SdlGraphicsDevice::render(const engine::DrawList& list, engine::Color clearColor) {
    ++frame_;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    // Fitted anew each frame: the output may have been resized, and the list brings its own canvas
    // width.
    letterbox_ = engine::Letterbox::fit(static_cast<float>(w), static_cast<float>(h), list.canvasWidth());
    clearColor_ = clearColor;
    // Swept before build(), never between build() and draw(): batches hold bare SDL_Texture
    // pointers, and those of the previous frame are replaced before anything draws with them.
    if (frame_ % kSweepInterval == 0) forgetUnused();
    build(list);
    draw();
    hasFrame_ = true;
}

void SdlGraphicsDevice::present() {
    SDL_RenderPresent(renderer_);
}

// Gives the renderer's copy of the texture, or null when there is nothing to draw. The same
// version is reused as it is; otherwise the pixels go over, in part or whole. Holding version 4 of
// a texture now at 6, a dirtyBase() of 4 sends the changed rectangle, while a base of 5 sends the
// whole image.
SDL_Texture* SdlGraphicsDevice::upload(const engine::Texture& texture) {
    if (texture.width() <= 0 || texture.height() <= 0) return nullptr;
    // This makes an empty entry for a new id, so each failure below erases it again; otherwise a
    // null texture would count as uploaded.
    Upload& up = uploads_[texture.id()];
    up.lastFrame = frame_;
    if (up.texture && up.version == texture.version()) return up.texture;
    // Released by an upload to another device: there is nothing left to send.
    if (!texture.hasPixels()) {
        if (up.texture) SDL_DestroyTexture(up.texture);
        uploads_.erase(texture.id());
        return nullptr;
    }
    // An SDL texture keeps the size it was made with. Dropping it on a mismatch also rules out a
    // partial update below, as the new one starts without content.
    if (up.texture) {
        int w = 0, h = 0;
        SDL_QueryTexture(up.texture, nullptr, nullptr, &w, &h);
        if (w != texture.width() || h != texture.height()) {
            SDL_DestroyTexture(up.texture);
            up.texture = nullptr;
        }
    }
    // Holding the version the changes are counted from, only the changed rectangle needs to go.
    const bool onlyChanges = up.texture && up.version == texture.dirtyBase();
    if (!up.texture) {
        up.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                       texture.width(), texture.height());
        if (!up.texture) {
            uploads_.erase(texture.id());
            return nullptr;
        }
        SDL_SetTextureBlendMode(up.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(up.texture, SDL_ScaleModeLinear);
        // A texture not held by a shared_ptr gives an expired pointer here, which marks the upload
        // as untracked: its age in frames then decides when it goes.
        up.owner = texture.weak_from_this();
        up.owned = !up.owner.expired();
    }
    if (onlyChanges)
        sendChanges(up.texture, texture);
    else
        SDL_UpdateTexture(up.texture, nullptr, texture.pixels().data(), texture.width() * 4);
    up.version = texture.version();
    // Comes after the pixels were read, since an upload may release them.
    texture.uploaded();
    return up.texture;
}

// Sends the changed rectangle out of the full image. The pitch stays that of the whole row, so SDL
// steps over the unchanged part: in a texture 100 wide, a rectangle at (10, 2) has pitch 400 and
// starts at byte 2 * 400 + 10 * 4 = 840.
void SdlGraphicsDevice::sendChanges(SDL_Texture* target, const engine::Texture& texture) {
    const engine::Texture::PixelRect dirty = texture.dirtyRect();
    if (dirty.empty()) return;
    const int pitch = texture.width() * 4;
    const size_t first =
        static_cast<size_t>(dirty.y) * static_cast<size_t>(pitch) + static_cast<size_t>(dirty.x) * 4;
    const SDL_Rect area{dirty.x, dirty.y, dirty.width, dirty.height};
    SDL_UpdateTexture(target, &area, texture.pixels().data() + first, pitch);
}

// A tracked upload stays as long as its engine texture lives, however long undrawn. An untracked
// one last drawn in frame 10 is too old from frame 131 on and goes at the next sweep, frame 150.
void SdlGraphicsDevice::forgetUnused() {
    std::erase_if(uploads_, [this](const auto& entry) {
        const Upload& up = entry.second;
        bool gone = up.owned ? up.owner.expired() : frame_ - up.lastFrame > kUntrackedFramesKept;
        if (gone) SDL_DestroyTexture(up.texture);
        return gone;
    });
}

// Cuts the quad's clip to the canvas, in whole output pixels; false when nothing is left, and
// build() then drops the quad. Edges are rounded, not sizes, so clips that share an edge meet
// without a gap.
bool SdlGraphicsDevice::clipFor(const engine::Quad& quad, int out[4]) const {
    int left = roundPixel(letterbox_.left), top = roundPixel(letterbox_.top);
    int right = roundPixel(letterbox_.left + letterbox_.width),
        bottom = roundPixel(letterbox_.top + letterbox_.height);
    if (quad.clip) {
        const engine::Rect& c = *quad.clip;
        // Canvas y grows upwards and output y downwards, so the top edge is at c.y + c.h.
        engine::Vec2 topLeft = letterbox_.canvasToWindow({c.x, c.y + c.h});
        engine::Vec2 bottomRight = letterbox_.canvasToWindow({c.x + c.w, c.y});
        left = std::max(left, roundPixel(topLeft.x));
        top = std::max(top, roundPixel(topLeft.y));
        right = std::min(right, roundPixel(bottomRight.x));
        bottom = std::min(bottom, roundPixel(bottomRight.y));
    }
    out[0] = left;
    out[1] = top;
    out[2] = right - left;
    out[3] = bottom - top;
    return out[2] > 0 && out[3] > 0;
}

void SdlGraphicsDevice::build(const engine::DrawList& list) {
    const std::vector<engine::Quad>& quads = list.quads();
    // Room for every quad, though skipped ones leave no gap: `written` counts the kept quads, and
    // the tail past it is not drawn.
    vertices_.resize(quads.size() * 4);
    if (indices_.size() < quads.size() * 6) {
        size_t from = indices_.size() / 6;
        indices_.resize(quads.size() * 6);
        // Every run is drawn from its own first vertex, so one pattern serves them all. The split along
        // the bottom-right to top-left diagonal keeps SDL's software renderer from mis-mapping the
        // second triangle of a flipped-v quad.
        for (size_t q = from; q < quads.size(); ++q) {
            int v = static_cast<int>(q * 4);
            // Two triangles over corners 0, 1, 3 and 1, 2, 3; for the second quad that is 4, 5, 7,
            // 5, 6, 7.
            int pattern[6] = {v, v + 1, v + 3, v + 1, v + 2, v + 3};
            std::copy(pattern, pattern + 6, indices_.begin() + static_cast<std::ptrdiff_t>(q * 6));
        }
    }
    batches_.clear();
    const engine::Texture* lastSource = nullptr;
    SDL_Texture* lastTexture = nullptr;
    int written = 0;
    for (const engine::Quad& quad : quads) {
        SDL_Texture* texture = nullptr;
        if (quad.texture) {
            // A run of quads with one texture asks upload() once. A null result is remembered too,
            // so a failed texture is not tried again for each quad of the run.
            if (quad.texture != lastSource) {
                lastSource = quad.texture;
                lastTexture = upload(*quad.texture);
            }
            texture = lastTexture;
            if (!texture) continue;
        }
        int clip[4];
        if (!clipFor(quad, clip)) continue;
        Batch* batch = batches_.empty() ? nullptr : &batches_.back();
        // Only the last batch can grow, because quads blend over those before them and must keep
        // their order: textures A, A, B, A make three batches.
        if (!batch || batch->texture != texture || !std::equal(clip, clip + 4, batch->clip)) {
            batches_.push_back({texture, {clip[0], clip[1], clip[2], clip[3]}, written, 0});
            batch = &batches_.back();
        }
        SDL_Color color{toByte(quad.color.r), toByte(quad.color.g), toByte(quad.color.b),
                        toByte(quad.color.a)};
        for (int corner = 0; corner < 4; ++corner) {
            engine::Vec2 at = letterbox_.canvasToPixel(quad.corners[corner]);
            SDL_Vertex& v = vertices_[static_cast<size_t>(written * 4 + corner)];
            v.position = {at.x, at.y};
            v.color = color;
            v.tex_coord = {quad.uv[corner].x, quad.uv[corner].y};
        }
        ++batch->quadCount;
        ++written;
    }
}

// Blackens the whole output for the bars, fills the canvas with the clear colour (its alpha is
// ignored), then draws the batches in order.
void SdlGraphicsDevice::draw() {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_Rect canvas{roundPixel(letterbox_.left), roundPixel(letterbox_.top), roundPixel(letterbox_.width),
                    roundPixel(letterbox_.height)};
    SDL_SetRenderDrawColor(renderer_, toByte(clearColor_.r), toByte(clearColor_.g), toByte(clearColor_.b),
                           255);
    SDL_RenderFillRect(renderer_, &canvas);
    // Untextured quads blend by the renderer's draw mode.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (const Batch& batch : batches_) {
        SDL_Rect clip{batch.clip[0], batch.clip[1], batch.clip[2], batch.clip[3]};
        SDL_RenderSetClipRect(renderer_, &clip);
        // Starting at the batch's own first vertex lets the indices count from 0: firstQuad 5 with
        // quadCount 2 passes vertices from number 20 on, 8 of them, and 12 indices.
        SDL_RenderGeometry(renderer_, batch.texture, vertices_.data() + batch.firstQuad * 4,
                           batch.quadCount * 4, indices_.data(), batch.quadCount * 6);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

engine::TexturePtr SdlGraphicsDevice::captureFrame() {
    if (!hasFrame_) return nullptr;
    // After a present the back buffer is undefined: draw the kept frame again before reading it.
    draw();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (w <= 0 || h <= 0) return nullptr;
    auto frame = std::make_shared<engine::Texture>(w, h, "frame");
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, frame->editPixels().data(), w * 4) !=
        0)
        return nullptr;
    return frame;
}

bool SdlGraphicsDevice::saveScreenshot(const std::string& path) {
    engine::TexturePtr frame = captureFrame();
    return frame && savePng(*frame, path);
}

}  // namespace platform
