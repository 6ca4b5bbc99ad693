/*
 * Refuses each host call by throwing, whatever its method and arguments.
 */
#include "platform/DesktopHostBridge.h"

namespace platform {

void DesktopHostBridge::call(std::string_view, const std::vector<engine::HostValue>&) {
    throw engine::HostError("no host activity");
}

}  // namespace platform
