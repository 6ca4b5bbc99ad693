#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/FrameStats.h"

// Figures are averaged over each half second and shown once it is whole; the counts are the last
// frame's; each half second starts afresh.
TEST(FrameStats, AveragesEachHalfSecondAndShowsTheLastFramesCounts) {
    app::FrameStats stats;
    stats.add({0.125, 0.001, 0.004, 10, 7});
    stats.add({0.125, 0.003, 0.004, 11, 7});
    stats.add({0.125, 0.001, 0.002, 12, 8});
    EXPECT_TRUE(stats.lines().empty()) << "not yet half a second";
    stats.add({0.125, 0.003, 0.002, 13, 9});
    EXPECT_EQ(stats.lines(), (std::vector<std::string>{"FPS 8.0", "step 2.00 ms", "render 3.00 ms",
                                                       "enemies 13", "draw calls 9"}));

    stats.add({0.25, 0.010, 0.020, 0, 3});  // slow frames: the figures of the last half second stand
    EXPECT_EQ(stats.lines()[0], "FPS 8.0");
    stats.add({0.25, 0.010, 0.020, 1, 4});
    EXPECT_EQ(stats.lines(), (std::vector<std::string>{"FPS 4.0", "step 10.00 ms", "render 20.00 ms",
                                                       "enemies 1", "draw calls 4"}));
}
