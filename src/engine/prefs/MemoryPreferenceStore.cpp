/*
 * Keeps each preference as a variant in one ordered map, and the getters look keys up through
 * find() without converting or inserting anything. Writes and deletions raise the unsaved flag,
 * which only a save() that is not refused lowers. Saving itself just updates the counter, the flag
 * and the error text.
 */
#include "engine/prefs/MemoryPreferenceStore.h"

#include <utility>

namespace engine {

bool MemoryPreferenceStore::hasKey(std::string_view key) const {
    return find(key) != nullptr;
}

PreferenceStore::ValueKind MemoryPreferenceStore::kindOf(std::string_view key) const {
    const Value* v = find(key);
    if (!v) return ValueKind::None;
    if (std::holds_alternative<int32_t>(*v)) return ValueKind::Int;
    if (std::holds_alternative<std::string>(*v)) return ValueKind::String;
    return ValueKind::Other;
}

int32_t MemoryPreferenceStore::getInt(std::string_view key, int32_t fallback) const {
    const Value* v = find(key);
    if (!v) return fallback;
    const int32_t* i = std::get_if<int32_t>(v);
    // No conversion: a key holding the string "5" read with fallback 7 gives 7.
    return i ? *i : fallback;
}

std::string MemoryPreferenceStore::getString(std::string_view key, std::string_view fallback) const {
    const Value* v = find(key);
    if (!v) return std::string(fallback);
    const std::string* s = std::get_if<std::string>(v);
    return s ? *s : std::string(fallback);
}

std::string MemoryPreferenceStore::textOf(std::string_view key) const {
    const Value* v = find(key);
    if (!v) return {};
    if (const int32_t* i = std::get_if<int32_t>(v)) return std::to_string(*i);
    if (const std::string* s = std::get_if<std::string>(v)) return *s;
    // Only Foreign is left here; std::get would throw for a further kind added to Value without
    // its own branch above.
    return std::get<Foreign>(*v).text;
}

void MemoryPreferenceStore::setInt(std::string_view key, int32_t value) {
    // Replaces a value of another kind too, and counts as unsaved even when the value is the same.
    values_.insert_or_assign(std::string(key), Value(value));
    unsaved_ = true;
}

void MemoryPreferenceStore::setString(std::string_view key, std::string_view value) {
    values_.insert_or_assign(std::string(key), Value(std::string(value)));
    unsaved_ = true;
}

void MemoryPreferenceStore::setForeign(std::string_view key, std::string text) {
    values_.insert_or_assign(std::string(key), Value(Foreign{std::move(text)}));
    unsaved_ = true;
}

void MemoryPreferenceStore::deleteKey(std::string_view key) {
    auto it = values_.find(key);
    // Deleting an absent key changes nothing, so the flag stays as it was.
    if (it == values_.end()) return;
    values_.erase(it);
    unsaved_ = true;
}

void MemoryPreferenceStore::deleteAll() {
    values_.clear();
    unsaved_ = true;
}

bool MemoryPreferenceStore::save() {
    // Counted before the refusal, so failed saves show in saveCount() as well.
    ++saveCount_;
    if (refuseSaves_) {
        lastError_ = "saving refused";
        return false;
    }
    unsaved_ = false;
    lastError_.clear();
    return true;
}

void MemoryPreferenceStore::pretendOpened(State state, std::string kept) {
    // Only what state() and keptAside() report changes; writes and save() do not look at it.
    state_ = state;
    keptAside_ = std::move(kept);
}

// The pointer stays valid while other keys come and go, until this key is erased; overwriting the
// key changes the value behind it.
const MemoryPreferenceStore::Value* MemoryPreferenceStore::find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

std::vector<std::string> MemoryPreferenceStore::keys() const {
    std::vector<std::string> out;
    out.reserve(values_.size());
    for (const auto& [key, value] : values_)
        out.push_back(key);
    return out;
}

}  // namespace engine
