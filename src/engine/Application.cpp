/*
 * Fans log lines out to the sinks and queues life events until they are taken.
 */
#include "engine/Application.h"

namespace engine {

void Application::log(std::string_view line) const {
    for (const auto& sink : sinks_)
        sink(line);
}

void Application::post(LifeEvent event) {
    // Low memory is no state, so repeated warnings are all queued.
    if (event != LifeEvent::LowMemory) {
        const bool background = event == LifeEvent::EnteredBackground;
        if (background == inBackground_) return;
        inBackground_ = background;
    }
    lifeEvents_.push_back(event);
}

std::vector<Application::LifeEvent> Application::takeLifeEvents() {
    std::vector<LifeEvent> taken;
    // The swap hands over the events and empties the queue, so none is delivered twice.
    taken.swap(lifeEvents_);
    return taken;
}

}  // namespace engine
