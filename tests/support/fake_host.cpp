// The scripted keyboard and the virtual clock of the test host.
#include "support/fake_host.hpp"

#include <algorithm>
#include <cmath>

namespace vellumore::testing {

// Plays scripted keys against a virtual clock that the two waits move forward. A key given as a
// delay gets its tick only once it reaches the front of the queue, counted from when the last key
// was taken: a delay of 5 after a key taken at 1010 becomes 1015. takeKey() and waitForKeyOrTick()
// therefore both resolve the front before they look at its tick.
void FakeHost::resolveFront()
{
    if (keys_.empty() || !keys_.front().relative) return;
    keys_.front().tick += lastTaken_ < 0 ? now_ : lastTaken_;
    keys_.front().relative = false;
}

std::optional<Key> FakeHost::takeKey()
{
    resolveFront();
    if (keys_.empty() || keys_.front().tick > now_) return std::nullopt;
    Key key = std::move(keys_.front().key);
    keys_.pop_front();
    lastTaken_ = now_;
    return key;
}

void FakeHost::waitForKeyOrTick(double tickDeadline)
{
    ++waits;
    resolveFront();
    if (!keys_.empty() && keys_.front().tick <= now_) return;
    if (keys_.empty() && tickDeadline >= NO_DEADLINE) {
        ended_ = true;  // the script is over: as at the end of piped input
        return;
    }
    double target = keys_.empty() ? NO_DEADLINE : keys_.front().tick;
    // The deadline is a tick of the day, while now_ runs on across midnight, so the distance is
    // added to now_. The earlier of key and deadline wins.
    if (tickDeadline < NO_DEADLINE)
        target = std::min(target, now_ + ticksUntil(tickDeadline, ticksSinceMidnight()));
    now_ = std::max(now_, target);
}

void FakeHost::waitForTick(double tickDeadline)
{
    ++waits;
    if (tickDeadline < NO_DEADLINE)
        now_ = std::max(now_, now_ + ticksUntil(tickDeadline, ticksSinceMidnight()));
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
    // Keys of the same tick keep the order of their calls, which typeLine() relies on.
    const auto later = std::find_if(keys_.begin(), keys_.end(), [tick](const Arrival& a) {
        return a.relative || tick < a.tick;
    });
    keys_.insert(later, Arrival{tick, std::move(key)});
}

void FakeHost::keyAfter(double delay, Key key)
{
    keys_.push_back(Arrival{delay, std::move(key), true});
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
