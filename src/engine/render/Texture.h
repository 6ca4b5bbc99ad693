#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// RGBA pixels kept by the engine (row 0 at the top, straight alpha, 0xAABBGGRR in memory order
// R, G, B, A). The graphics device uploads a texture when first drawn and again after a change; it
// learns that a shared texture is gone through weak_from_this().
class Texture : public std::enable_shared_from_this<Texture> {
public:
    Texture(int width, int height, std::string name = {});

    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& name() const { return name_; }
    uint64_t id() const { return id_; }
    // Grows with every change; the device re-uploads when it differs from what it holds.
    uint64_t version() const { return version_; }

    // width*height*4 bytes; empty once released after an upload.
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    // A released texture gets a cleared buffer back, which the device uploads again.
    std::vector<uint8_t>& editPixels();
    void setPixel(int x, int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a);

    // For big art painted once and never read again (the atlases): the graphics device frees the
    // pixels once it holds its own copy, so the process keeps one copy instead of two. Only for
    // textures that a single device draws.
    void setReleasedOnUpload(bool release) { releasedOnUpload_ = release; }
    bool releasedOnUpload() const { return releasedOnUpload_; }
    bool hasPixels() const { return !pixels_.empty(); }
    // The device's word that it holds this version. Const because devices see textures only through
    // draw lists: the image stays as it is, only the memory goes.
    void uploaded() const;

private:
    void restorePixels();

    int width_;
    int height_;
    std::string name_;
    uint64_t id_;
    uint64_t version_ = 1;
    bool releasedOnUpload_ = false;
    mutable std::vector<uint8_t> pixels_;  // mutable for uploaded()
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
