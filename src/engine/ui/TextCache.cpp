#include "engine/ui/TextCache.h"

#include "engine/render/FontRasterizer.h"

namespace engine {

TexturePtr TextCache::get(FontRasterizer& fonts, std::string_view text, int pixelSize) {
    if (text.empty()) return nullptr;
    if (fonts_ != &fonts) {
        clear();
        fonts_ = &fonts;
    }
    if (auto it = index_.find(Key{text, pixelSize}); it != index_.end()) {
        entries_.splice(entries_.begin(), entries_, it->second);
        return it->second->texture;
    }
    TexturePtr texture = fonts.rasterize(text, pixelSize);
    entries_.push_front({std::string(text), pixelSize, texture});
    index_.emplace(Key{entries_.front().text, pixelSize}, entries_.begin());
    trim();
    return texture;
}

void TextCache::setCapacity(size_t capacity) {
    capacity_ = capacity;
    trim();
}

void TextCache::clear() {
    index_.clear();
    entries_.clear();
}

void TextCache::trim() {
    while (entries_.size() > capacity_) {
        const Entry& last = entries_.back();
        index_.erase(Key{last.text, last.pixelSize});
        entries_.pop_back();
    }
}

}  // namespace engine
