#pragma once

#include <atomic>
#include <functional>
#include <future>
#include <thread>
#include <vector>

#include "engine/render/Painter.h"

namespace scene {

// Paints pictures on a few threads, taking them in the order they are asked for later, so that only
// the few painted ahead of their turn wait in memory (each as floats, four times its packed bytes).
class PaintQueue {
public:
    using Task = std::function<std::vector<engine::Painter>()>;

    PaintQueue(std::vector<Task> tasks, int threads);
    ~PaintQueue();  // waits for the threads
    PaintQueue(const PaintQueue&) = delete;
    PaintQueue& operator=(const PaintQueue&) = delete;

    // Task i's pictures, once painted; each is taken once.
    std::vector<engine::Painter> take(size_t i);

private:
    void work();

    std::vector<Task> tasks_;
    std::vector<std::promise<std::vector<engine::Painter>>> done_;
    std::vector<std::future<std::vector<engine::Painter>>> results_;
    std::atomic<size_t> next_{0};
    std::vector<std::thread> threads_;
};

}  // namespace scene
