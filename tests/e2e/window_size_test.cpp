// The real binary in full screen in a window far larger than the game: what it draws is
// 80x25, and so is what it keeps.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "child_process.hpp"
#include "unread_output.hpp"

namespace vellumore::e2e {

namespace {

// The most memory the process has held at once, in kB (VmHWM); 0 if it cannot be read.
long peakMemoryKb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string word;
    while (status >> word)
        if (word == "VmHWM:") {
            long kb = 0;
            status >> kb;
            return kb;
        }
    return 0;
}

TEST(VastWindow, CostsTheGameNoMemoryBeyondItsOwnScreen)
{
    TempDir dir;
    UnreadTerminal terminal({VELLUMORE_BINARY}, dir.path(),
                            {"TERM=xterm-256color", "LANG=C.UTF-8"});
    ASSERT_TRUE(terminal.waitUntilModesOff(ICANON | ECHO));
    ASSERT_TRUE(waitUntilIdle(terminal.pid()));
    const long before = peakMemoryKb(terminal.pid());
    ASSERT_GT(before, 0);
    // Nine million cells, and back: a copy of each would cost hundreds of megabytes.
    for (const auto& [width, height] : {std::pair{3000, 3000}, std::pair{80, 25}}) {
        terminal.resize(width, height);
        std::this_thread::sleep_for(200ms);  // for the signal to arrive
        ASSERT_TRUE(waitUntilIdle(terminal.pid()));
    }
    EXPECT_LT(peakMemoryKb(terminal.pid()) - before, 64 * 1024) << "kB more than at the start";
}

}  // namespace

}  // namespace vellumore::e2e
