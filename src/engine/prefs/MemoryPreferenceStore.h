#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/prefs/PreferenceStore.h"

namespace engine {

// Preferences held only in memory: the store of tests and headless runs, and the in-memory mirror of
// the persistent stores. A key holds an int or a string; reading it as the other kind yields the
// fallback.
class MemoryPreferenceStore final : public PreferenceStore {
public:
    using Value = std::variant<int32_t, std::string>;

    bool hasKey(std::string_view key) const override;
    int32_t getInt(std::string_view key, int32_t fallback = 0) const override;
    std::string getString(std::string_view key, std::string_view fallback = {}) const override;
    void setInt(std::string_view key, int32_t value) override;
    void setString(std::string_view key, std::string_view value) override;
    void deleteKey(std::string_view key) override;
    void deleteAll() override;
    // Always succeeds; counts the call so that tests can tell a write was saved at once.
    bool save() override;

    // The stored value, or null when the key is absent.
    const Value* find(std::string_view key) const;
    size_t size() const { return values_.size(); }
    int saveCount() const { return saveCount_; }
    // True when a write or deletion happened after the last save().
    bool hasUnsavedChanges() const { return unsaved_; }

private:
    std::map<std::string, Value, std::less<>> values_;
    int saveCount_ = 0;
    bool unsaved_ = false;
};

}  // namespace engine
