// How long a wait may block until the clock reaches a tick, also across midnight.
#include "pcscreen/real_clock.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "support/case_name.hpp"

#include "console/host.hpp"

namespace vellumore {
namespace {

using testing::caseName;
using testing::PrintTo;  // failing cases are reported by name

struct WaitCase {
    const char* name;
    double deadline;
    double now;
    int milliseconds;
};

class MillisecondsUntilTest : public ::testing::TestWithParam<WaitCase> {};

TEST_P(MillisecondsUntilTest, RoundsUpSoThatTheTickHasCome)
{
    EXPECT_EQ(millisecondsUntil(GetParam().deadline, GetParam().now), GetParam().milliseconds);
}

constexpr double DAY = TICKS_PER_DAY;
constexpr double NOON = DAY / 2;

// One tick is 54.925 ms, two are 109.85 ms.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, MillisecondsUntilTest, ::testing::Values(
    WaitCase{"NoDeadlineWaitsForever",        NO_DEADLINE,    100,         -1},
    WaitCase{"NowIsAtOnce",                   100,            100,         0},
    WaitCase{"PastIsAtOnce",                  100,            150,         0},
    WaitCase{"OneTick",                       101,            100,         55},
    WaitCase{"TwoTicks",                      102,            100,         110},
    WaitCase{"AFractionOfATick",              100,            99.999,      1},
    WaitCase{"ThirtySeconds",                 NOON + 30 * TICKS_PER_SECOND, NOON, 30000},
    // a deadline past midnight, given beyond a day's ticks or from the new day's zero
    WaitCase{"AcrossMidnightBeyondADay",      DAY + 1,        DAY - 1,     110},
    WaitCase{"AcrossMidnightFromZero",        1,              DAY - 1,     110},
    WaitCase{"PassedJustBeforeMidnight",      DAY - 1,        1,           0},
    WaitCase{"ExactlyMidnight",               DAY,            0,           0}),
    caseName<WaitCase>);
// clang-format on

TEST(RealClockTest, ReadsWithinOneDay)
{
    const double now = realTicksSinceMidnight();
    EXPECT_GE(now, 0);
    EXPECT_LT(now, DAY);
}

}  // namespace
}  // namespace vellumore
