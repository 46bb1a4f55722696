// Ticks since local midnight, read from the real-time clock.
#include "pcscreen/real_clock.hpp"

#include <climits>
#include <cmath>
#include <ctime>

#include "console/host.hpp"

namespace vellumore {

// Reads the wall clock as ticks of the local day and turns a tick deadline into a timeout that a
// poll-style wait can take.
double realTicksSinceMidnight()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    tm local{};
    localtime_r(&now.tv_sec, &local);
    const double seconds = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec +
                           static_cast<double>(now.tv_nsec) / 1e9;
    return seconds * TICKS_PER_SECOND;
}

int millisecondsUntil(double tickDeadline, double now)
{
    if (tickDeadline >= NO_DEADLINE) return -1;
    const double ticks = ticksUntil(tickDeadline, now);
    if (ticks <= 0) return 0;
    const double milliseconds = std::ceil(ticks / TICKS_PER_SECOND * 1000.0);
    // A wait longer than an int can hold is cut to INT_MAX, because converting a double out of
    // range is undefined.
    return milliseconds >= INT_MAX ? INT_MAX : static_cast<int>(milliseconds);
}

}  // namespace vellumore
