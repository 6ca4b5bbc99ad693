#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Ints and strings under string keys. Writes stay in memory until save().
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;
    virtual bool hasKey(std::string_view key) const = 0;
    virtual int32_t getInt(std::string_view key, int32_t fallback = 0) const = 0;
    virtual std::string getString(std::string_view key, std::string_view fallback = {}) const = 0;
    virtual void setInt(std::string_view key, int32_t value) = 0;
    virtual void setString(std::string_view key, std::string_view value) = 0;
    virtual void deleteKey(std::string_view key) = 0;
    virtual void deleteAll() = 0;
    // Makes every write so far durable; returns false when the backing store refused.
    virtual bool save() = 0;
};

}  // namespace engine
