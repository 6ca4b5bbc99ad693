#include "engine/prefs/MemoryPreferenceStore.h"

namespace engine {

bool MemoryPreferenceStore::hasKey(std::string_view key) const {
    return find(key) != nullptr;
}

int32_t MemoryPreferenceStore::getInt(std::string_view key, int32_t fallback) const {
    const Value* v = find(key);
    if (!v) return fallback;
    const int32_t* i = std::get_if<int32_t>(v);
    return i ? *i : fallback;
}

std::string MemoryPreferenceStore::getString(std::string_view key, std::string_view fallback) const {
    const Value* v = find(key);
    if (!v) return std::string(fallback);
    const std::string* s = std::get_if<std::string>(v);
    return s ? *s : std::string(fallback);
}

void MemoryPreferenceStore::setInt(std::string_view key, int32_t value) {
    values_.insert_or_assign(std::string(key), Value(value));
    unsaved_ = true;
}

void MemoryPreferenceStore::setString(std::string_view key, std::string_view value) {
    values_.insert_or_assign(std::string(key), Value(std::string(value)));
    unsaved_ = true;
}

void MemoryPreferenceStore::deleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    unsaved_ = true;
}

void MemoryPreferenceStore::deleteAll() {
    values_.clear();
    unsaved_ = true;
}

bool MemoryPreferenceStore::save() {
    ++saveCount_;
    unsaved_ = false;
    return true;
}

const MemoryPreferenceStore::Value* MemoryPreferenceStore::find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

}  // namespace engine
