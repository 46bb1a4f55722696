// The scripted keyboard and the virtual clock of the test host.
#include "support/fake_host.hpp"

#include <algorithm>
#include <cmath>

namespace vellumore::testing {

std::optional<Key> FakeHost::takeKey()
{
    if (keys_.empty() || keys_.front().tick > now_) return std::nullopt;
    Key key = std::move(keys_.front().key);
    keys_.pop_front();
    return key;
}

void FakeHost::waitForKeyOrTick(double tickDeadline)
{
    ++waits;
    if (!keys_.empty() && keys_.front().tick <= now_) return;
    if (keys_.empty() && tickDeadline >= NO_DEADLINE) {
        ended_ = true;  // the script is over: as at the end of piped input
        return;
    }
    double target = keys_.empty() ? NO_DEADLINE : keys_.front().tick;
    if (tickDeadline < NO_DEADLINE) target = std::min(target, now_ + ticksUntil(tickDeadline, ticksSinceMidnight()));
    now_ = std::max(now_, target);
}

double FakeHost::ticksSinceMidnight() { return std::fmod(now_, TICKS_PER_DAY); }

double FakeHost::ticksForRoll()
{
    if (rollTicks_.empty()) return ticksSinceMidnight();
    const double tick = rollTicks_.front();
    rollTicks_.pop_front();
    return tick;
}

void FakeHost::keyAt(double tick, Key key)
{
    const auto later = std::upper_bound(keys_.begin(), keys_.end(), tick,
                                        [](double t, const Arrival& a) { return t < a.tick; });
    keys_.insert(later, Arrival{tick, std::move(key)});
}

void FakeHost::typeLine(std::string_view line)
{
    for (char ch : line) key(Key(1, ch));
    key("\r");
}

void FakeHost::planRollTicks(std::initializer_list<double> ticks)
{
    rollTicks_.insert(rollTicks_.end(), ticks.begin(), ticks.end());
}

}  // namespace vellumore::testing
