#pragma once

#include <nlohmann/json.hpp>

namespace engine {

// Objects keep their members in insertion order, so records serialise with their fields in the
// order they were written.
using Json = nlohmann::ordered_json;

}  // namespace engine
