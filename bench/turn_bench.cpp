// What one turn costs the processor, on the fake host: refused lines, looks, moves, the
// inventory and one exchange of a fight.
#include <benchmark/benchmark.h>

#include "support/game_harness.hpp"
#include "world/room_ids.hpp"

namespace vellumore {
namespace {

using testing::GameHarness;

// Plays the same line again and again in one game, keeping thirst out of the way.
void playLine(benchmark::State& bench, const char* line, void (*setUp)(GameState&))
{
    GameHarness h;
    setUp(h.state);
    for (auto _ : bench) {
        h.state.thirst = 0;
        h.host.typeLine(line);
        benchmark::DoNotOptimize(h.playTurn());
    }
}

void nothing(GameState&) {}

void refusedLine(benchmark::State& bench) { playLine(bench, "xyzzy", nothing); }
void look(benchmark::State& bench) { playLine(bench, "look", nothing); }
void darkLook(benchmark::State& bench)
{
    playLine(bench, "look", [](GameState& s) { s.currentRoom = GARGAMELS_CASTLE; });
}
void moveBackAndForth(benchmark::State& bench)
{
    GameHarness h;
    bool south = true;
    for (auto _ : bench) {
        h.state.thirst = 0;
        h.host.typeLine(south ? "s" : "n");
        south = !south;
        benchmark::DoNotOptimize(h.playTurn());
    }
}
void inventory(benchmark::State& bench)
{
    playLine(bench, "i", [](GameState& s) {
        for (NounId noun : {LANTERN, KNAPSACK, FOOD, DAGGER}) s.setLocation(noun, LOC_CARRIED);
        s.setLocation(WINE, LOC_IN_KNAPSACK);
    });
}
// A whole fight with the villager, reported per exchange: the player cannot die, and the
// villager stands up again before every fight.
void fightExchange(benchmark::State& bench)
{
    GameHarness h;
    h.state.currentRoom = VILLAGE_FOUNTAIN;
    double exchanges = 0;
    for (auto _ : bench) {
        h.state.thirst = 0;
        h.state.hitPoints = 1e9f;
        h.state.setLocation(VILLAGER, VILLAGE_FOUNTAIN);
        h.host.typeLine("kill villager");
        for (const std::string& line : h.playTurn())
            exchanges += line == "You are fighting the villager.";
    }
    bench.counters["per_exchange"] =
        benchmark::Counter(exchanges, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(refusedLine);
BENCHMARK(look);
BENCHMARK(darkLook);
BENCHMARK(moveBackAndForth);
BENCHMARK(inventory);
BENCHMARK(fightExchange);

}  // namespace
}  // namespace vellumore
