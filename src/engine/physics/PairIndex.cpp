/*
 * A hash table with linear probing: each lookup starts at the key's home slot and walks on,
 * wrapping at the end, until it meets the key or an empty slot. The table stays at most half full,
 * so that walk ends. Key 0 marks an empty slot and must not be passed in.
 */
#include "engine/physics/PairIndex.h"

#include <cassert>

namespace engine {

namespace {

constexpr size_t kInitialCapacity = 1024;  // power of two

uint64_t mix(uint64_t k) {
    k ^= k >> 33;
    k *= 0xff51afd7ed558ccdULL;
    k ^= k >> 33;
    return k;
}

}  // namespace

PairIndex::PairIndex() : entries_(kInitialCapacity) {}

size_t PairIndex::home(uint64_t key) const {
    return mix(key) & (entries_.size() - 1);
}

uint32_t PairIndex::find(uint64_t key) const {
    size_t mask = entries_.size() - 1;
    for (size_t i = home(key);; i = (i + 1) & mask) {
        const Entry& e = entries_[i];
        if (e.key == key) return e.value;
        if (e.key == 0) return kMissing;
    }
}

void PairIndex::assign(uint64_t key, uint32_t value) {
    assert(key != 0);
    // With 1024 slots the 512th entry still fits and the 513th doubles the table.
    if ((size_ + 1) * 2 > entries_.size()) grow();
    size_t mask = entries_.size() - 1;
    for (size_t i = home(key);; i = (i + 1) & mask) {
        Entry& e = entries_[i];
        if (e.key == key) {
            e.value = value;
            return;
        }
        if (e.key == 0) {
            e = {key, value};
            ++size_;
            return;
        }
    }
}

void PairIndex::erase(uint64_t key) {
    size_t mask = entries_.size() - 1;
    size_t i = home(key);
    while (entries_[i].key != key) {
        if (entries_[i].key == 0) return;
        i = (i + 1) & mask;
    }
    // Backward-shift deletion keeps probe chains intact without tombstones.
    for (size_t j = (i + 1) & mask; entries_[j].key != 0; j = (j + 1) & mask) {
        size_t h = home(entries_[j].key);
        // True when the entry's home lies after the hole, up to j, counted round the end; moved
        // before its home, it would never be found. With i = 1022 and j = 1, home 1023 stays and
        // home 1022 moves.
        bool between = i <= j ? (i < h && h <= j) : (i < h || h <= j);
        if (between) continue;
        entries_[i] = entries_[j];
        i = j;
    }
    entries_[i] = {};
    --size_;
}

void PairIndex::grow() {
    std::vector<Entry> old(entries_.size() * 2);
    old.swap(entries_);
    // assign counts the entries again, and places them anew because home() depends on the table
    // size.
    size_ = 0;
    for (const Entry& e : old)
        if (e.key != 0) assign(e.key, e.value);
}

}  // namespace engine
