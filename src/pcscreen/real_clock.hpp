// The machine's clock as the game reads it: ticks since local midnight.
#pragma once

namespace vellumore {

// Local time since midnight in ticks of TICKS_PER_SECOND, with the fraction of a tick.
double realTicksSinceMidnight();

// How long a wait from `now` until the clock reaches `tickDeadline` may block, in whole
// milliseconds rounded up (so that the deadline has passed when it returns); -1 for
// NO_DEADLINE.
int millisecondsUntil(double tickDeadline, double now);

}  // namespace vellumore
