// A game set up for fights on a fake host that notes where every pause fell among the lines.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.hpp"
#include "support/game_harness.hpp"
#include "support/rolls.hpp"
#include "world/game_state.hpp"

namespace vellumore::testing {

inline constexpr int IDLE_CREATURE = 30;  // a creature roll that falls in no band

// The first line that starts with `start`, or the empty text when there is none.
std::string lineStarting(const Lines& lines, std::string_view start);
// The last `count` lines (all of them when there are fewer).
Lines lastLines(const Lines& lines, std::size_t count);

class PauseNotingHost : public FakeHost {
public:
    struct Pause {
        std::size_t beforeLine;  // the log line that follows the pause
        long seconds;
    };

    void present(const Screen& screen) override;
    void waitForKeyOrTick(double tickDeadline) override;
    double ticksForRoll() override;

    std::vector<Pause> pauses;
    int rollsDrawn = 0;

private:
    const Screen* screen_ = nullptr;
};

class FightRig {
public:
    FightRig();  // a new game, as a start makes it

    // Plans the rolls of the next fight (see planFight); the fight must then draw exactly
    // these, neither fewer nor more.
    void plan(int creatureHp, std::initializer_list<ExchangeRolls> exchanges);

    // "kill" with this creature, straight to the handler.
    TurnOutcome kill(NounId creature);
    // The line typed and one whole pass of the turn loop.
    TurnOutcome enter(std::string_view line);
    // One whole pass of the turn loop with the keys scripted so far.
    TurnOutcome playTurn();
    // What the last kill or enter printed, with "(pause N)" where the game paused N seconds.
    Lines transcript;

    PauseNotingHost host;
    Console console{host};
    GameState state;

private:
    std::size_t begin();
    void finish(std::size_t from);

    int plannedRolls_ = 0;
};

}  // namespace vellumore::testing
