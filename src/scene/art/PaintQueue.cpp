/*
 * Workers claim task numbers from one atomic counter, so no task runs twice, and hand each result
 * over through a promise that take() waits on.
 */
#include "scene/art/PaintQueue.h"

#include <exception>
#include <utility>

namespace scene {

PaintQueue::PaintQueue(std::vector<Task> tasks, int threads)
    : tasks_(std::move(tasks)), done_(tasks_.size()) {
    for (auto& promise : done_)
        results_.push_back(promise.get_future());
    for (int i = 0; i < threads; ++i)
        threads_.emplace_back([this] { work(); });
}

PaintQueue::~PaintQueue() {
    next_ = tasks_.size();  // what nobody has started stays unpainted
    for (std::thread& thread : threads_)
        thread.join();
}

std::vector<engine::Painter> PaintQueue::take(size_t i) {
    return results_[i].get();
}

void PaintQueue::work() {
    for (size_t i = next_++; i < tasks_.size(); i = next_++) {
        try {
            done_[i].set_value(tasks_[i]());
        } catch (...) {
            // The exception is rethrown by take() for this task, and the thread goes on to the
            // next.
            done_[i].set_exception(std::current_exception());
        }
    }
}

}  // namespace scene
