#pragma once

#include <string_view>
#include <vector>

#include "engine/HostBridge.h"

namespace platform {

// The desktop has no host activity: every call fails, as it would on a device without one.
class DesktopHostBridge final : public engine::HostBridge {
public:
    // Always throws engine::HostError("no host activity").
    void call(std::string_view method, const std::vector<engine::HostValue>& args) override;
};

}  // namespace platform
