/*
 * Each save runs through trySave(), reached from a write outside a batch, from the end of the
 * outermost batch or from advance(). While a batch is open, pending_ holds the request; after a
 * failure, failures_ and sinceTry_ decide when the next try is due.
 */
#include "engine/prefs/PreferenceSaver.h"

namespace engine {

PreferenceSaver::Batch::Batch(PreferenceSaver& saver) : saver_(saver) {
    ++saver_.depth_;
}

PreferenceSaver::Batch::~Batch() {
    saver_.endBatch();
}

void PreferenceSaver::bind(PreferenceStore* store) {
    store_ = store;
    depth_ = 0;
    pending_ = false;
    failures_ = 0;
    sinceTry_ = 0.0f;
    reported_ = false;
}

bool PreferenceSaver::changed() {
    if (depth_ > 0) {
        pending_ = true;
        return true;
    }
    return trySave();
}

void PreferenceSaver::advance(float realSeconds) {
    if (failures_ == 0 || depth_ > 0) return;
    sinceTry_ += realSeconds;
    const float wait = reported_ ? kRetrySecondsAfterReport : kRetrySeconds;
    if (sinceTry_ >= wait) trySave();
}

void PreferenceSaver::endBatch() {
    if (--depth_ > 0 || !pending_) return;
    trySave();
}

bool PreferenceSaver::trySave() {
    pending_ = false;
    sinceTry_ = 0.0f;
    if (!store_) return true;
    if (store_->save()) {
        // The listener runs before the count is cleared, so isFailing() is still true inside a
        // Recovered call.
        if (failures_ > 0) tell(Event::Recovered, {});
        failures_ = 0;
        return true;
    }
    ++failures_;
    const std::string error = store_->lastError();
    if (failures_ == 1) tell(Event::Failed, error);
    // A success leaves reported_ set, so later runs of failures raise no second Lasting and wait
    // the longer interval from their first failure.
    if (failures_ >= kAttemptsBeforeReport && !reported_) {
        reported_ = true;
        tell(Event::Lasting, error);
    }
    return false;
}

void PreferenceSaver::tell(Event event, const std::string& error) const {
    if (listener_) listener_(event, error);
}

}  // namespace engine
