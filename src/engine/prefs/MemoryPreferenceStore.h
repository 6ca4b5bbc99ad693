#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/prefs/PreferenceStore.h"

namespace engine {

// Preferences held only in memory: the store of tests and headless runs, and the in-memory mirror of
// the persistent stores. A key holds an int, a string, or a value of another kind kept as its text;
// reading it as a kind it is not yields the fallback.
class MemoryPreferenceStore final : public PreferenceStore {
public:
    // A value of a kind the interface cannot carry, as the backing store shows it.
    struct Foreign {
        std::string text;
        bool operator==(const Foreign&) const = default;
    };
    using Value = std::variant<int32_t, std::string, Foreign>;

    bool hasKey(std::string_view key) const override;
    ValueKind kindOf(std::string_view key) const override;
    int32_t getInt(std::string_view key, int32_t fallback = 0) const override;
    std::string getString(std::string_view key, std::string_view fallback = {}) const override;
    std::string textOf(std::string_view key) const override;
    std::vector<std::string> keys() const override;
    void setInt(std::string_view key, int32_t value) override;
    void setString(std::string_view key, std::string_view value) override;
    void setForeign(std::string_view key, std::string text);
    void deleteKey(std::string_view key) override;
    void deleteAll() override;
    // Succeeds unless refuseSaves() was asked; counts the calls so that tests can tell a write was saved
    // at once. settle() is counted too.
    bool save() override;
    bool settle() override {
        ++settleCount_;
        return true;
    }
    std::string lastError() const override { return lastError_; }
    State state() const override { return state_; }
    std::string keptAside() const override { return keptAside_; }

    // For tests: saves fail (as a locked or read-only file does) while `refuse` holds.
    void refuseSaves(bool refuse) { refuseSaves_ = refuse; }
    // For tests: the store reports itself opened in `state`, a damaged file kept at `kept`.
    void pretendOpened(State state, std::string kept = {});

    // The stored value, or null when the key is absent.
    const Value* find(std::string_view key) const;
    size_t size() const { return values_.size(); }
    int saveCount() const { return saveCount_; }
    int settleCount() const { return settleCount_; }
    // True when a write or deletion happened after the last successful save().
    bool hasUnsavedChanges() const { return unsaved_; }

private:
    std::map<std::string, Value, std::less<>> values_;
    int saveCount_ = 0;
    int settleCount_ = 0;
    bool unsaved_ = false;
    bool refuseSaves_ = false;
    std::string lastError_;
    State state_ = State::Writable;
    std::string keptAside_;
};

}  // namespace engine
