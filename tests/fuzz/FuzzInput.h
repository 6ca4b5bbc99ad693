#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

// A fuzzer's bytes read as a stream of small values; past the end every read gives zero or empty, so a
// target never has to count what is left.
class FuzzInput {
public:
    FuzzInput(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    bool empty() const { return at_ >= size_; }
    uint8_t byte() { return empty() ? 0 : data_[at_++]; }
    int32_t int32() {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v = (v << 8) | byte();
        return static_cast<int32_t>(v);
    }
    // A length byte, then that many bytes.
    std::string string() {
        const size_t length = byte();
        const size_t taken = length < size_ - at_ ? length : size_ - at_;
        std::string s(reinterpret_cast<const char*>(data_ + at_), taken);
        at_ += taken;
        return s;
    }
    std::string_view rest() {
        std::string_view s(reinterpret_cast<const char*>(data_ + at_), size_ - at_);
        at_ = size_;
        return s;
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

// A broken promise of the code under test: said, then a crash that the fuzzer and the replay both report.
inline void fuzzCheck(bool holds, const std::string& what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what.c_str());
    std::abort();
}
