/*
 * Keeps listeners in the order of adding and calls each live one with the animation's name. While
 * notify() walks the list, additions wait in a second list and removals only zero an id, so the
 * vector being walked neither grows nor shrinks. Once the walk is over, settle() brings both lists
 * together.
 */
#include "engine/anim/CompleteListeners.h"

#include <algorithm>

namespace engine {

int CompleteListeners::add(Listener listener) {
    int id = nextId_++;
    (notifying_ ? added_ : entries_).push_back(Entry{id, std::move(listener)});
    return id;
}

void CompleteListeners::remove(int id) {
    if (id == 0) return;
    for (auto* list : {&entries_, &added_})
        for (Entry& e : *list)
            if (e.id == id) e.id = 0;  // erased in settle(): it may be the one running now
    if (!notifying_) settle();
}

size_t CompleteListeners::size() const {
    auto live = [](const Entry& e) { return e.id != 0; };
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), live) +
                               std::count_if(added_.begin(), added_.end(), live));
}

void CompleteListeners::notify(const std::string& animationName) {
    if (notifying_) return;  // a listener cannot finish an animation synchronously; be safe anyway
    notifying_ = true;
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].id != 0) entries_[i].listener(animationName);
    notifying_ = false;
    settle();
}

void CompleteListeners::settle() {
    // Merging comes before erasing, so a listener both added and removed during one notice is
    // dropped here too.
    for (Entry& e : added_)
        entries_.push_back(std::move(e));
    added_.clear();
    std::erase_if(entries_, [](const Entry& e) { return e.id == 0; });
}

}  // namespace engine
