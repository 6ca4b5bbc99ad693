#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

// RGBA pixels kept by the engine (row 0 at the top, straight alpha, 0xAABBGGRR in memory order
// R, G, B, A). The graphics device uploads a texture when first drawn and again after a change; it
// learns that a shared texture is gone through weak_from_this().
class Texture : public std::enable_shared_from_this<Texture> {
public:
    // Pixels from the top-left; empty when width or height is 0.
    struct PixelRect {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;

        bool empty() const { return width <= 0 || height <= 0; }
        bool operator==(const PixelRect&) const = default;
    };

    Texture(int width, int height, std::string name = {});

    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& name() const { return name_; }
    uint64_t id() const { return id_; }
    // Grows with every change; the device re-uploads when it differs from what it holds.
    uint64_t version() const { return version_; }

    // width*height*4 bytes; empty once released after an upload.
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    // A released texture gets a cleared buffer back, which the device uploads again. Dirties it all.
    std::vector<uint8_t>& editPixels();
    // For a caller that changes only `area` (clipped to the texture): only that much is sent again.
    std::vector<uint8_t>& editPixels(PixelRect area);
    void setPixel(int x, int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a);

    // What changed since the version dirtyBase(): a device that holds that version may send only this
    // much. Empty right after an upload.
    PixelRect dirtyRect() const { return dirty_; }
    uint64_t dirtyBase() const { return dirtyBase_; }

    // For big art painted once and never read again (the atlases): the graphics device frees the
    // pixels once it holds its own copy, so the process keeps one copy instead of two. Only for
    // textures that a single device draws.
    void setReleasedOnUpload(bool release) { releasedOnUpload_ = release; }
    bool releasedOnUpload() const { return releasedOnUpload_; }
    bool hasPixels() const { return !pixels_.empty(); }
    // The device's word that it holds this version. Const because devices see textures only through
    // draw lists: the image stays as it is, only the memory goes.
    void uploaded() const;

    // Texture coordinates of a patch of opaque white, if the texture has one: flat fills drawn from it
    // join the runs of its sprites instead of breaking them.
    const std::optional<Vec2>& solidTexel() const { return solidTexel_; }
    void setSolidTexel(std::optional<Vec2> uv) { solidTexel_ = uv; }

private:
    void restorePixels();
    void markDirty(PixelRect area);

    int width_;
    int height_;
    std::string name_;
    uint64_t id_;
    uint64_t version_ = 1;
    // Never uploaded: a device holds no version 0, so the first upload is whole anyway.
    mutable uint64_t dirtyBase_ = 0;
    mutable PixelRect dirty_;
    bool releasedOnUpload_ = false;
    std::optional<Vec2> solidTexel_;
    mutable std::vector<uint8_t> pixels_;  // mutable for uploaded()
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
