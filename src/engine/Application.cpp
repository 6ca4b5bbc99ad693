#include "engine/Application.h"

namespace engine {

void Application::log(std::string_view line) const {
    for (const auto& sink : sinks_)
        sink(line);
}

}  // namespace engine
