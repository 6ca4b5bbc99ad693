#pragma once

#include <cstddef>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/Texture.h"

namespace engine {

class FontRasterizer;

// White textures of text runs by (run, pixel size), so labels that repeat (floating numbers) rasterize
// once. The least recently used entry goes when the cache holds more than its capacity; widgets that
// still hold a texture keep it alive.
class TextCache {
public:
    static constexpr size_t kDefaultCapacity = 512;

    explicit TextCache(size_t capacity = kDefaultCapacity) : capacity_(capacity) {}
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // None for empty text or when the rasterizer gives none. A different rasterizer empties the cache.
    TexturePtr get(FontRasterizer& fonts, std::string_view text, int pixelSize);

    size_t size() const { return entries_.size(); }
    size_t capacity() const { return capacity_; }
    void setCapacity(size_t capacity);
    void clear();

private:
    struct Entry {
        std::string text;
        int pixelSize;
        TexturePtr texture;
    };
    // Views into the entries' own strings: list nodes never move.
    struct Key {
        std::string_view text;
        int pixelSize;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            return std::hash<std::string_view>{}(k.text) ^
                   (static_cast<size_t>(k.pixelSize) * 0x9E3779B97F4A7C15u);
        }
    };

    void trim();

    size_t capacity_;
    FontRasterizer* fonts_ = nullptr;
    std::list<Entry> entries_;  // most recently used first
    std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> index_;
};

}  // namespace engine
