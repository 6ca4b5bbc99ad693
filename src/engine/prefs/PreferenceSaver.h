#pragma once

#include <functional>
#include <string>

#include "engine/prefs/PreferenceStore.h"

namespace engine {

// Saves a preference store after its writes. A write is saved at once unless a Batch is open: then the
// writes wait, and the outermost batch saves them all with one save() when it ends, so that the keys of
// one event reach the file together or not at all (nested batches join the outer one). Use a batch
// wherever one event writes several keys:
//     { PreferenceSaver::Batch batch(saver); /* writes, each followed by changed() */ }
// A failed save keeps its changes (the store holds them); it is tried again with the next write and
// by advance() after kRetrySeconds of real time. The listener hears the first failure of a run of
// them, then once (per binding) that it lasts, after kAttemptsBeforeReport failed tries in a row, and
// when a later save succeeds again.
class PreferenceSaver {
public:
    static constexpr int kAttemptsBeforeReport = 3;
    static constexpr float kRetrySeconds = 1.0f;              // real seconds between tries
    static constexpr float kRetrySecondsAfterReport = 10.0f;  // once told, try less often

    enum class Event { Failed, Lasting, Recovered };
    using Listener = std::function<void(Event event, const std::string& error)>;

    // Holds the saver's saves back for as long as it lives.
    class Batch {
    public:
        explicit Batch(PreferenceSaver& saver);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        PreferenceSaver& saver_;
    };

    // Saves into `store` (none when null) from a clean state: no batch, no failure, nobody told.
    void bind(PreferenceStore* store);
    void listen(Listener listener) { listener_ = std::move(listener); }

    // A write has changed the store: saves now, or when the open batch ends. False when a save was
    // tried and failed.
    bool changed();
    // Real seconds since the last call (call it every frame): tries a failed save again when due.
    void advance(float realSeconds);

    bool isFailing() const { return failures_ > 0; }
    bool isBatching() const { return depth_ > 0; }
    bool hasReported() const { return reported_; }

private:
    void endBatch();
    bool trySave();
    void tell(Event event, const std::string& error) const;

    PreferenceStore* store_ = nullptr;
    Listener listener_;
    int depth_ = 0;
    bool pending_ = false;  // a write waits for the end of the batch
    int failures_ = 0;      // failed tries in a row
    float sinceTry_ = 0.0f;
    bool reported_ = false;
};

}  // namespace engine
