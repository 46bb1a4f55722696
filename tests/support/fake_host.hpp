// A host for tests: scripted keys with arrival times, and a virtual clock that moves only
// when the game waits, so pauses cost nothing and a chosen tick gives a chosen roll.
#pragma once

#include <deque>
#include <string_view>

#include "console/host.hpp"
#include "console/screen.hpp"

namespace vellumore::testing {

class FakeHost : public Host {
public:
    explicit FakeHost(double startTick = 1000.25) : now_(startTick) {}

    void present(const Screen&) override {}
    std::optional<Key> takeKey() override;
    void waitForKeyOrTick(double tickDeadline) override;
    void waitForTick(double tickDeadline) override;
    double ticksSinceMidnight() override;
    double ticksForRoll() override;
    bool breakRequested() override { return ended_; }

    // A key that arrives at a tick of the virtual clock (by default: now).
    void keyAt(double tick, Key key);
    // A key that arrives `delay` ticks after the key before it was taken (or after now, for
    // the first): a player who waits a little before typing. Goes after every scripted key.
    void keyAfter(double delay, Key key);
    void key(Key k) { keyAt(now_, std::move(k)); }
    // The characters of a text and then Enter, all arriving now.
    void typeLine(std::string_view line);
    // The next rolls read these ticks, one each, instead of the clock.
    void planRollTicks(std::initializer_list<double> ticks);
    void pressBreak() { ended_ = true; }

    double now() const { return now_; }  // ticks since the start of the first day
    void setNow(double tick) { now_ = tick; }
    bool keysLeft() const { return !keys_.empty(); }

    int waits = 0;

private:
    struct Arrival {
        double tick;
        Key key;
        bool relative = false;  // tick holds a delay until the key before it is taken
    };
    void resolveFront();
    std::deque<Arrival> keys_;
    std::deque<double> rollTicks_;
    double now_;
    double lastTaken_ = -1;
    bool ended_ = false;
};

}  // namespace vellumore::testing
