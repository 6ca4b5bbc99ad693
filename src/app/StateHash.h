#pragma once

#include <bit>
#include <cstdint>

namespace app {

// FNV-1a over 64 bits: a cheap fingerprint of values fed one by one, the same on every machine.
class StateHash {
public:
    static constexpr uint64_t kStart = 14695981039346656037ULL;

    explicit StateHash(uint64_t start = kStart) : value_(start) {}

    void add(uint64_t v) {
        for (int byte = 0; byte < 8; ++byte) {
            value_ ^= (v >> (byte * 8)) & 0xFF;
            value_ *= kPrime;
        }
    }
    void add(int64_t v) { add(static_cast<uint64_t>(v)); }
    void add(int v) { add(static_cast<uint64_t>(static_cast<int64_t>(v))); }
    // The bits, so that a float read back from its shortest text hashes the same.
    void add(float v) { add(uint64_t{std::bit_cast<uint32_t>(v)}); }
    void add(bool v) { add(uint64_t{v ? 1U : 0U}); }
    void addText(const char* text, uint64_t size) {
        for (uint64_t i = 0; i < size; ++i) {
            value_ ^= static_cast<unsigned char>(text[i]);
            value_ *= kPrime;
        }
    }

    uint64_t value() const { return value_; }

private:
    static constexpr uint64_t kPrime = 1099511628211ULL;
    uint64_t value_;
};

}  // namespace app
