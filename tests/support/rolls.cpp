// Finding the ticks for chosen rolls: the console itself, on a fake host, says what a tick gives.
#include "support/rolls.hpp"

#include <map>
#include <stdexcept>
#include <string>
#include <tuple>

#include "console/console.hpp"

namespace vellumore::testing {

namespace {

// Turns wanted rolls into clock ticks by trying the ticks of a day one after another on a console
// with a fake host. Ticks found for a single roll are remembered for the next request. A fight is
// planned by queuing them in the order it draws them: hit points first, then player and creature
// for each exchange.
constexpr int HIT_POINT_SPAN = 150;
constexpr int ROLL_SPAN = 35;
constexpr int LEAST_HIT_POINTS = 50;

// Tick 0 (midnight) makes every roll 0; the search starts after it.
template <typename Fits>
double searchTicks(Fits fits, const std::string& what)
{
    // The search has a host of its own, so it leaves the caller's planned rolls alone.
    FakeHost host;
    Console console{host};
    for (double tick = 1; tick < TICKS_PER_DAY; ++tick)
        if (fits(host, console, tick)) return tick;
    throw std::logic_error("no tick of the day gives " + what);
}

int rollAt(FakeHost& host, Console& console, double tick, int span)
{
    host.planRollTicks({tick});
    return console.rollRandom(span);
}

}  // namespace

double tickForRoll(int span, int wanted)
{
    static std::map<std::pair<int, int>, double> found;
    const auto key = std::make_pair(span, wanted);
    if (const auto known = found.find(key); known != found.end()) return known->second;
    const double tick =
        searchTicks([&](FakeHost& host, Console& console,
                        double t) { return rollAt(host, console, t, span) == wanted; },
                    std::to_string(wanted) + " of " + std::to_string(span));
    found.emplace(key, tick);
    return tick;
}

double tickForFirstRolls(int hitPointRoll, int firstRoll)
{
    return searchTicks(
        [&](FakeHost& host, Console& console, double t) {
            // Both rolls are planned at the same tick; the second is drawn only when the first
            // fits.
            return rollAt(host, console, t, HIT_POINT_SPAN) == hitPointRoll &&
                   rollAt(host, console, t, ROLL_SPAN) == firstRoll;
        },
        std::to_string(hitPointRoll) + " of 150 with " + std::to_string(firstRoll) + " of 35");
}

void planFight(FakeHost& host, int creatureHp, std::initializer_list<ExchangeRolls> exchanges)
{
    // The roll counts from 0, so 80 hit points need roll 30; a value outside 50..199 finds no tick
    // and throws.
    host.planRollTicks({tickForRoll(HIT_POINT_SPAN, creatureHp - LEAST_HIT_POINTS)});
    for (const ExchangeRolls& rolls : exchanges)
        host.planRollTicks(
            {tickForRoll(ROLL_SPAN, rolls.player - 1), tickForRoll(ROLL_SPAN, rolls.creature - 1)});
}

}  // namespace vellumore::testing
