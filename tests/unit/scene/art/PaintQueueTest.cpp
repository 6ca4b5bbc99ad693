#include "scene/art/PaintQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

using scene::PaintQueue;

namespace {

// A picture whose width tells which task painted it; the early ones take longest.
PaintQueue::Task widthTask(int width, std::atomic<int>& started) {
    return [width, &started] {
        ++started;
        std::this_thread::sleep_for(std::chrono::milliseconds(width < 3 ? 20 : 0));
        return std::vector<engine::Painter>{engine::Painter(width, 1)};
    };
}

}  // namespace

// Tasks finish in any order on the threads, yet each is taken at its own place; a task that throws
// hands its fault to whoever takes it, and the others go on.
TEST(PaintQueue, EachTaskIsTakenAtItsPlaceWhateverOrderTheyFinishIn) {
    std::atomic<int> started = 0;
    std::vector<PaintQueue::Task> tasks;
    for (int width = 1; width <= 8; ++width)
        tasks.push_back(widthTask(width, started));
    tasks.insert(tasks.begin() + 4,
                 []() -> std::vector<engine::Painter> { throw std::runtime_error("no ink"); });
    PaintQueue queue(std::move(tasks), 3);
    for (int width = 1; width <= 4; ++width)
        EXPECT_EQ(queue.take(static_cast<size_t>(width - 1)).front().width(), width);
    EXPECT_THROW(queue.take(4), std::runtime_error);
    for (int width = 5; width <= 8; ++width)
        EXPECT_EQ(queue.take(static_cast<size_t>(width)).front().width(), width);
    EXPECT_EQ(started, 8);
}

// A library dropped while it paints (the game closed in its first second) ends without painting
// what no thread has started yet.
TEST(PaintQueue, EndingEarlyLeavesTheTasksNotStartedUnpainted) {
    std::atomic<int> started = 0;
    std::vector<PaintQueue::Task> tasks;
    for (int i = 0; i < 50; ++i)
        tasks.push_back(widthTask(1, started));
    { PaintQueue queue(std::move(tasks), 2); }
    EXPECT_LT(started, 50);
}
