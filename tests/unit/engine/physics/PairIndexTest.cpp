#include <gtest/gtest.h>

#include <random>
#include <unordered_map>

#include "engine/physics/PairIndex.h"

using engine::PairIndex;

// Erasing with backward shifts is where open addressing goes wrong: compare against a reference map
// through growth and heavy churn, with keys that crowd few home slots.
TEST(PairIndex, MatchesAReferenceMapThroughChurnAndGrowth) {
    PairIndex index;
    std::unordered_map<uint64_t, uint32_t> ref;
    std::mt19937 rng(7);
    std::uniform_int_distribution<uint32_t> slot(0, 120);
    for (uint32_t i = 0; i < 60000; ++i) {
        uint32_t a = slot(rng), b = a + 1 + slot(rng) % 40;
        uint64_t key = (uint64_t{a} << 32) | b;
        if (rng() % 3 == 0) {
            index.erase(key);
            ref.erase(key);
        } else {
            index.assign(key, i);
            ref[key] = i;
        }
        if (i % 997 == 0) {
            ASSERT_EQ(index.size(), ref.size());
            for (const auto& [k, v] : ref)
                ASSERT_EQ(index.find(k), v);
        }
    }
    for (uint32_t a = 0; a <= 121; ++a)
        for (uint32_t b = a + 1; b <= a + 41; ++b) {
            uint64_t key = (uint64_t{a} << 32) | b;
            auto it = ref.find(key);
            ASSERT_EQ(index.find(key), it == ref.end() ? PairIndex::kMissing : it->second);
        }
}
