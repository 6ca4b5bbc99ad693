#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// Open-addressing map from a nonzero 64-bit pair key to a 32-bit index. It only allocates when it
// grows, so steady-state contact bookkeeping stays allocation-free.
class PairIndex {
public:
    static constexpr uint32_t kMissing = 0xFFFFFFFFu;

    PairIndex();
    uint32_t find(uint64_t key) const;
    // Inserts or overwrites.
    void assign(uint64_t key, uint32_t value);
    void erase(uint64_t key);
    size_t size() const { return size_; }

private:
    struct Entry {
        uint64_t key = 0;  // 0: empty
        uint32_t value = 0;
    };

    size_t home(uint64_t key) const;
    void grow();

    std::vector<Entry> entries_;
    size_t size_ = 0;
};

}  // namespace engine
