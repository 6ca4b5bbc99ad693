#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/render/CanvasShape.h"

namespace engine {

using HostValue = std::variant<int, float, bool, std::string>;

// Raised by a host call that could not be made: no host activity, a missing method, a failed call.
class HostError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Calls into the host activity (the app's Android activity). Replies come back as messages through
// the scene's HostMessageQueue.
class HostBridge {
public:
    virtual ~HostBridge() = default;
    // Throws HostError when the call cannot be made.
    virtual void call(std::string_view method, const std::vector<HostValue>& args) = 0;
    // What the display's cutouts (a camera hole, a notch, rounded corners) take in from each edge of
    // the window, window pixels, as the host last told it; none where the host tells nothing.
    virtual EdgeInsets displayCutout() const { return {}; }
};

}  // namespace engine
