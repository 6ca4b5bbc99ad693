#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace engine {

// The "complete" listeners of an armature. A copy starts empty: a listener usually captures the
// behaviour that added it, so a template copy must not call back into the original's owner.
class CompleteListeners {
public:
    using Listener = std::function<void(const std::string& animationName)>;

    CompleteListeners() = default;
    CompleteListeners(const CompleteListeners&) {}
    CompleteListeners& operator=(const CompleteListeners&) { return *this; }

    // Id for remove(); never 0.
    int add(Listener listener);
    void remove(int id);
    size_t size() const;
    // Calls every listener in the order of adding. Listeners may add or remove listeners meanwhile;
    // those added first hear the next notice.
    void notify(const std::string& animationName);

private:
    struct Entry {
        int id = 0;  // 0 once removed
        Listener listener;
    };

    void settle();

    std::vector<Entry> entries_;
    std::vector<Entry> added_;  // while notifying, so that no running listener moves
    int nextId_ = 1;
    bool notifying_ = false;
};

}  // namespace engine
