// The waits of a replay on the fake clock, which moves only as it is waited for: each lasts as
// it was recorded, divided by the speed, no longer than the game asked, and ends however
// small it is.
#include <gtest/gtest.h>

#include <string>

#include "recording/recording_format.hpp"
#include "recording/replay_host.hpp"
#include "support/case_name.hpp"
#include "support/fake_host.hpp"

namespace vellumore {
namespace {

using testing::PrintTo;

struct WaitCase {
    const char* name;
    double liveStart;    // the live clock as the replay begins
    std::string events;  // a reading of the clock, and a wait
    double speed;
    double deadline;  // on the game's clock, from the recorded reading
    double lasts;     // ticks the live clock moves
};

class ReplayWaits : public ::testing::TestWithParam<WaitCase> {};

TEST_P(ReplayWaits, LastAsRecordedNoLongerThanAskedAndEnd)
{
    const WaitCase& c = GetParam();
    testing::FakeHost live(c.liveStart);
    // A key asked for after the wait: the recording goes on, as the pause does.
    RecordingText text("vellumore-recording 1\n" + c.events + "nokey\n");
    ReplayHost replay(live, text, c.speed);
    replay.ticksSinceMidnight();
    replay.waitForKeyOrTick(c.deadline);
    EXPECT_NEAR(live.now() - c.liveStart, c.lasts, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReplayWaits,
    ::testing::Values(
        WaitCase{"AsRecordedDividedByTheSpeed", 1000, "clock 500\nwait 30\n", 2, 540, 15},
        WaitCase{"ForAKeyAsLongAsTheRecordedPlayerThought", 1000, "clock 500\nwait 300\n", 1,
                 NO_DEADLINE, 300},
        // The machine slept through the wait, or the file says it lasted a million years.
        WaitCase{"NoLongerThanTheGameAsked", 1000, "clock 500\nwait 170942411556345178\n", 1, 536.4,
                 36.4},
        WaitCase{"NoLongerThanAskedAcrossMidnight", 1000,
                 "clock 1573039\nwait 170942411556345178\n", 1, 9, 9 + TICKS_PER_DAY - 1573039},
        // Less than the live clock can tell at this hour: no wait would ever move it.
        WaitCase{"BelowTheClocksResolution", 1.5e6, "clock 500\nwait 1e-12\n", 1, NO_DEADLINE, 0},
        WaitCase{"WhatIsLeftBelowTheClocksResolution", 1004.5060818836268 - 0.00096440903371330933,
                 "clock 500\nwait 0.0077152722701430317\n", 8, NO_DEADLINE,
                 0.00096440903371330933}),
    testing::caseName<WaitCase>);

// Once the recording is over, the clock goes on from its last reading, finely, whatever that
// reading was: one far beyond the day must not leave it moving in steps of many ticks.
TEST(ReplayClock, GoesOnFinelyAfterTheRecordingFromAnyLastReading)
{
    for (const char* last : {"clock 500", "clock 196953062857905985", "clock -2.5"}) {
        testing::FakeHost live(1000);
        RecordingText text("vellumore-recording 1\n" + std::string(last) + "\n");
        ReplayHost replay(live, text, 1);
        replay.ticksSinceMidnight();
        ASSERT_FALSE(replay.replaying());
        const double before = replay.ticksSinceMidnight();
        replay.waitForTick(before + 2);
        EXPECT_NEAR(ticksUntil(replay.ticksSinceMidnight(), before), 2, 1e-6) << last;
    }
}

}  // namespace
}  // namespace vellumore
