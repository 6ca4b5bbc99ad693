#pragma once

#include <cstddef>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/TextureAtlas.h"

namespace engine {

class FontRasterizer;

// White text runs by (run, pixel size), so labels that repeat (floating numbers) rasterize once. Runs
// are packed into a few shared pages, so that a screen of labels draws from a few textures. The least
// recently used entry goes when the cache holds more than its capacity; widgets that still hold a
// sprite keep it, and its cell is never painted over while they do. A page is filled anew once nobody
// holds its cells; when every page is pinned by a few long-lived labels, the held cells are packed
// onto fresh pages (their sprites move with them) before another page opens.
class TextCache {
public:
    static constexpr size_t kDefaultCapacity = 512;
    static constexpr int kPageSize = 1024;  // pixels, square
    static constexpr int kPagePadding = 2;  // transparent pixels around every cell
    // Pages before held cells are packed together; more open only when the held ones fill them.
    static constexpr size_t kPackedPages = 2;

    explicit TextCache(size_t capacity = kDefaultCapacity) : capacity_(capacity) {}
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // None for empty text or when the rasterizer gives none. A run too big for a page keeps its own
    // texture. A different rasterizer empties the cache.
    SpritePtr get(FontRasterizer& fonts, std::string_view text, int pixelSize);

    size_t size() const { return entries_.size(); }
    size_t capacity() const { return capacity_; }
    void setCapacity(size_t capacity);
    void clear();
    // For a system short of memory: clear(), and the pages no widget draws from any more go too.
    void releaseUnheld();
    size_t pageCount() const { return pages_.size(); }

private:
    static constexpr size_t kOwnTexture = static_cast<size_t>(-1);

    struct Entry {
        std::string text;
        int pixelSize;
        SpritePtr sprite;
        size_t page;  // kOwnTexture for a run bigger than a page
    };
    struct Page {
        TextureAtlas atlas;
        std::vector<SpritePtr> cells;
        size_t cached = 0;  // entries of this page in the cache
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

    // The page and the sprite of a new run.
    std::pair<size_t, SpritePtr> place(const TexturePtr& run, std::string_view text);
    std::pair<size_t, SpritePtr> addToPages(const Texture& run, std::string_view text);
    static SpritePtr addToPage(Page& page, const Texture& source, Rect from, std::string name);
    static Page newPage();
    bool isHeldOutside(const Page& page) const;
    void reuse(size_t page);
    bool compact();
    void erase(std::list<Entry>::iterator entry);
    void trim();

    size_t capacity_;
    FontRasterizer* fonts_ = nullptr;
    std::list<Entry> entries_;  // most recently used first
    std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> index_;
    std::vector<Page> pages_;
};

}  // namespace engine
