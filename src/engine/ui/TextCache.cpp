#include "engine/ui/TextCache.h"

#include <algorithm>
#include <iterator>
#include <unordered_map>
#include <utility>

#include "engine/render/FontRasterizer.h"

namespace engine {

namespace {

bool fitsAPage(const Texture& run) {
    constexpr int kRoom = TextCache::kPageSize - 2 * TextCache::kPagePadding;
    return run.width() <= kRoom && run.height() <= kRoom;
}

Rect wholeOf(const Texture& t) {
    return {0.0f, 0.0f, static_cast<float>(t.width()), static_cast<float>(t.height())};
}

SpritePtr ownSprite(TexturePtr run, std::string name) {
    auto sprite = std::make_shared<Sprite>();
    sprite->region = {0.0f, 0.0f, static_cast<float>(run->width()), static_cast<float>(run->height())};
    sprite->texture = std::move(run);
    sprite->name = std::move(name);
    return sprite;
}

}  // namespace

SpritePtr TextCache::get(FontRasterizer& fonts, std::string_view text, int pixelSize) {
    if (text.empty()) return nullptr;
    if (fonts_ != &fonts) {
        clear();
        fonts_ = &fonts;
    }
    if (auto it = index_.find(Key{text, pixelSize}); it != index_.end()) {
        entries_.splice(entries_.begin(), entries_, it->second);
        return it->second->sprite;
    }
    TexturePtr run = fonts.rasterize(text, pixelSize);
    if (!run || run->width() <= 0 || run->height() <= 0) return nullptr;
    auto [page, sprite] = place(run, text);
    if (!sprite) return nullptr;
    entries_.push_front({std::string(text), pixelSize, sprite, page});
    index_.emplace(Key{entries_.front().text, pixelSize}, entries_.begin());
    if (page != kOwnTexture) ++pages_[page].cached;
    trim();
    return sprite;
}

void TextCache::setCapacity(size_t capacity) {
    capacity_ = capacity;
    trim();
}

// The pages stay: sprites still held keep their cells, and the pages are filled anew once they are free.
void TextCache::clear() {
    index_.clear();
    entries_.clear();
    for (Page& page : pages_)
        page.cached = 0;
}

void TextCache::releaseUnheld() {
    clear();
    std::erase_if(pages_, [this](const Page& page) { return !isHeldOutside(page); });
}

std::pair<size_t, SpritePtr> TextCache::place(const TexturePtr& run, std::string_view text) {
    if (!fitsAPage(*run)) return {kOwnTexture, ownSprite(run, std::string(text))};
    if (auto placed = addToPages(*run, text); placed.second) return placed;
    for (size_t page = 0; page < pages_.size(); ++page) {
        if (isHeldOutside(pages_[page])) continue;
        reuse(page);
        return {page, addToPage(pages_[page], *run, wholeOf(*run), std::string(text))};
    }
    if (pages_.size() >= kPackedPages && compact())
        if (auto placed = addToPages(*run, text); placed.second) return placed;
    pages_.push_back(newPage());
    if (SpritePtr sprite = addToPage(pages_.back(), *run, wholeOf(*run), std::string(text)))
        return {pages_.size() - 1, sprite};
    // Only the page's white patch was in the way: a run that nearly fills a page is rare.
    pages_.pop_back();
    return {kOwnTexture, ownSprite(run, std::string(text))};
}

std::pair<size_t, SpritePtr> TextCache::addToPages(const Texture& run, std::string_view text) {
    for (size_t i = 0; i < pages_.size(); ++i)
        if (SpritePtr sprite = addToPage(pages_[i], run, wholeOf(run), std::string(text))) return {i, sprite};
    return {kOwnTexture, nullptr};
}

// Copies the `from` pixels of `source` into a new cell of the page; none when it is full.
SpritePtr TextCache::addToPage(Page& page, const Texture& source, Rect from, std::string name) {
    std::optional<Rect> cell = page.atlas.copyIn(source, from);
    if (!cell) return nullptr;
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = page.atlas.texture();
    sprite->region = *cell;
    sprite->name = std::move(name);
    page.cells.push_back(sprite);
    return sprite;
}

TextCache::Page TextCache::newPage() {
    Page page{TextureAtlas(kPageSize, kPageSize, "text page", kPagePadding), {}, 0};
    page.atlas.addSolidPatch();  // a veil or bar drawn right after text continues the text's run
    return page;
}

// Every cell is held once by its page and once more by the cache while it is cached: any reference
// beyond those is a widget that still draws it.
bool TextCache::isHeldOutside(const Page& page) const {
    size_t references = 0;
    for (const SpritePtr& cell : page.cells)
        references += static_cast<size_t>(cell.use_count());
    return references > page.cells.size() + page.cached;
}

// Drops the entries nobody else holds and packs the cells still held onto fresh pages, moving their
// sprites in place so the widgets that draw them follow. Not done when the held cells would fill most
// of the pages anyway: packing again at every new run would cost more than a page.
bool TextCache::compact() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        auto next = std::next(it);
        if (it->page != kOwnTexture && it->sprite.use_count() <= 2) erase(it);  // its page's and its own
        it = next;
    }
    std::vector<std::pair<SpritePtr, TexturePtr>> held;  // with the page texture it sits on now
    double heldArea = 0.0;
    for (Page& page : pages_)
        for (SpritePtr& cell : page.cells) {
            if (cell.use_count() <= 1) continue;
            held.emplace_back(cell, page.atlas.texture());
            heldArea += (cell->region.w + 2 * kPagePadding) * (cell->region.h + 2 * kPagePadding);
        }
    constexpr double kPageArea = static_cast<double>(kPageSize) * kPageSize;
    if (heldArea > 0.75 * kPageArea * static_cast<double>(pages_.size())) return false;
    // Tallest first: shelves then waste little.
    std::sort(held.begin(), held.end(),
              [](const auto& a, const auto& b) { return a.first->region.h > b.first->region.h; });
    std::vector<Page> packed;
    std::unordered_map<const Sprite*, size_t> pageOf;
    for (const auto& [cell, texture] : held) {
        SpritePtr copy;
        for (size_t i = 0; i < packed.size() && !copy; ++i)
            if ((copy = addToPage(packed[i], *texture, cell->region, cell->name))) pageOf[cell.get()] = i;
        if (!copy) {
            packed.push_back(newPage());
            copy = addToPage(packed.back(), *texture, cell->region, cell->name);
            pageOf[cell.get()] = packed.size() - 1;
        }
        // The cache made this sprite, so it may move it: held sprites must keep drawing the same text.
        auto& moved = const_cast<Sprite&>(*cell);
        moved.texture = copy->texture;
        moved.region = copy->region;
        packed[pageOf[cell.get()]].cells.back() = cell;
    }
    pages_ = std::move(packed);
    for (Entry& entry : entries_) {
        if (entry.page == kOwnTexture) continue;
        entry.page = pageOf.at(entry.sprite.get());
        ++pages_[entry.page].cached;
    }
    return true;
}

void TextCache::reuse(size_t page) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        auto next = std::next(it);
        if (it->page == page) erase(it);
        it = next;
    }
    pages_[page].atlas.clear();
    pages_[page].cells.clear();
}

void TextCache::erase(std::list<Entry>::iterator entry) {
    index_.erase(Key{entry->text, entry->pixelSize});
    if (entry->page != kOwnTexture) --pages_[entry->page].cached;
    entries_.erase(entry);
}

void TextCache::trim() {
    while (entries_.size() > capacity_)
        erase(std::prev(entries_.end()));
}

}  // namespace engine
