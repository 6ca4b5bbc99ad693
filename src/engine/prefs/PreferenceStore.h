#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Ints and strings under string keys. Writes stay in memory until save().
class PreferenceStore {
public:
    // What a key holds. Other: a value the backing store keeps but this interface cannot carry (a
    // real number, raw bytes, a null); it reads as the fallback of both getters.
    enum class ValueKind { None, Int, String, Other };
    // How the backing store could be opened. ReadOnly: what it held reads, nothing can be saved.
    // Replaced: the old file could not be read as a store, was kept aside (keptAside()) and a fresh one
    // made. LogKeptAside: a log of writes lying beside the file was not the file's own; it was kept
    // aside with a copy of the file (keptAside()) and the file's own content opened. Unavailable:
    // nothing could be opened; the values live in memory only.
    enum class State { Writable, ReadOnly, Replaced, LogKeptAside, Unavailable };

    virtual ~PreferenceStore() = default;
    virtual bool hasKey(std::string_view key) const = 0;
    virtual ValueKind kindOf(std::string_view key) const = 0;
    virtual int32_t getInt(std::string_view key, int32_t fallback = 0) const = 0;
    virtual std::string getString(std::string_view key, std::string_view fallback = {}) const = 0;
    // The value whatever its kind, as text (an int in decimal); empty when the key is absent.
    virtual std::string textOf(std::string_view key) const = 0;
    // Every key it holds, in order.
    virtual std::vector<std::string> keys() const = 0;
    virtual void setInt(std::string_view key, int32_t value) = 0;
    virtual void setString(std::string_view key, std::string_view value) = 0;
    virtual void deleteKey(std::string_view key) = 0;
    virtual void deleteAll() = 0;
    // Makes every write so far durable; returns false when the backing store refused, keeping the
    // changes for the next call.
    virtual bool save() = 0;
    // Why the last save or the opening failed; empty after a successful save.
    virtual std::string lastError() const = 0;
    // Leaves the backing store at rest (whatever the saves left beside its file folded into it), for
    // when the app may be ended without warning: going to the background, closing. False when it
    // could not; the saves stay durable either way.
    virtual bool settle() { return true; }
    virtual State state() const { return State::Writable; }
    // Where a file that could not be read was kept (state Replaced or LogKeptAside), else empty.
    virtual std::string keptAside() const { return {}; }
};

}  // namespace engine
