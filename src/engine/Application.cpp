/*
 * Sends log lines to the registered sinks and queues changes in the app's life until the reader
 * takes them in one batch.
 */
#include "engine/Application.h"

namespace engine {

void Application::log(std::string_view line) const {
    for (const Sink& sink : sinks_)
        if (verbose_ || sink.kind == SinkKind::Everything) sink.write(line);
}

void Application::warn(std::string_view line) const {
    for (const Sink& sink : sinks_)
        sink.write(line);
}

void Application::post(LifeEvent event) {
    if (event != LifeEvent::LowMemory) {
        const bool background = event == LifeEvent::EnteredBackground;
        if (background == inBackground_) return;
        inBackground_ = background;
    }
    lifeEvents_.push_back(event);
}

std::vector<Application::LifeEvent> Application::takeLifeEvents() {
    std::vector<LifeEvent> taken;
    // The swap empties the queue, so events posted while the caller handles this batch wait for
    // the next call.
    taken.swap(lifeEvents_);
    return taken;
}

}  // namespace engine
