// Clock ticks that make the console's rolls come out as a test wants them, found by search.
#pragma once

#include <initializer_list>

#include "support/fake_host.hpp"

namespace vellumore::testing {

// A tick at which rollRandom(span) gives `wanted` (0..span-1).
double tickForRoll(int span, int wanted);
// A tick at which rollRandom(150) gives `hitPointRoll` and rollRandom(35) gives `firstRoll`:
// the creature's hit points and the first roll of a fight, drawn within one tick.
double tickForFirstRolls(int hitPointRoll, int firstRoll);

// The two rolls of one exchange, 1..35 each, as the fight reads them.
struct ExchangeRolls {
    int player;
    int creature;
};

// Plans a fight's rolls: the creature's starting hit points (50..199; for Mordimar the draw is
// made and discarded, so any of them) and then the rolls of each exchange in turn.
void planFight(FakeHost& host, int creatureHp, std::initializer_list<ExchangeRolls> exchanges);

}  // namespace vellumore::testing
