// The type-ahead's queue: first in, first out, however takes and pushes interleave.
#include <gtest/gtest.h>

#include <string>

#include "console/key_queue.hpp"

namespace vellumore {
namespace {

// Each key's text is its number in the order of pushing, so every take must give the next number.
// Rounds push one to seven keys and take at most four, so the queue grows while its front moves,
// and is drained at the end.
TEST(KeyQueueTest, KeysComeOutInTheOrderTheyWentIn)
{
    KeyQueue queue;
    EXPECT_TRUE(queue.empty());
    int pushed = 0;
    int taken = 0;
    for (int round = 1; round <= 50; ++round) {
        for (int i = 0; i < round % 7 + 1; ++i) queue.push(std::to_string(pushed++));
        for (int i = 0; i < round % 5 && !queue.empty(); ++i)
            EXPECT_EQ(queue.take(), std::to_string(taken++));
        EXPECT_EQ(queue.size(), static_cast<std::size_t>(pushed - taken));
    }
    while (!queue.empty()) EXPECT_EQ(queue.take(), std::to_string(taken++));
    EXPECT_EQ(taken, pushed);
    EXPECT_EQ(queue.size(), 0u);
}

}  // namespace
}  // namespace vellumore
