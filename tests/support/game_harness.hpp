// A game on the fake host: set up a state, type a line, read the lines the turn printed.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.hpp"
#include "support/fake_host.hpp"
#include "support/memory_save_store.hpp"
#include "world/game_state.hpp"
#include "world/turn_outcome.hpp"

namespace vellumore {
class PlayWatcher;
}  // namespace vellumore

namespace vellumore::testing {

using Lines = std::vector<std::string>;

// The logical lines written from line `from` on (the unfinished last line only if not empty).
Lines logLines(const Console& console, std::size_t from);

class GameHarness {
public:
    GameHarness();  // a new game as a start makes it, without the title and the question
    // The same, its saved game kept in `theirSaves`, which must outlive the harness.
    explicit GameHarness(SaveStore& theirSaves);
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    // Types the line and plays one pass of the turn loop; returns what the pass printed
    // after the echoed input line.
    Lines enter(std::string_view line);
    // Plays one pass with whatever keys are already scripted.
    Lines playTurn();
    // The lines written from now on can be read with linesSince(mark()).
    std::size_t mark() const { return console.screen().log().endIndex() - 1; }
    Lines linesSince(std::size_t from) const { return logLines(console, from); }

protected:
    // The same game on a host that a harness built on this one brings along; the host must
    // outlive the harness.
    explicit GameHarness(FakeHost& theirHost);

private:
    std::optional<FakeHost> ownHost_;  // declared first: the console is built on it

public:
    MemorySaveStore memorySaves;  // where the game is saved unless a test brings a store
    FakeHost& host;
    SaveStore& saves;
    Console console{host};
    GameState state;
    TurnOutcome outcome = TurnOutcome::END_TURN;
    PlayWatcher* watcher = nullptr;  // told of the rooms the turns present
};

// The whole program run on the fake host until it ends or the scripted keys run out.
struct ProgramRun {
    Lines lines;
    bool ended = false;      // runProgram returned (quit or victory)
    bool outOfKeys = false;  // the script ran out while the game waited
};
ProgramRun runWholeProgram(Console& console, SaveStore& saves, PlayWatcher* watcher = nullptr);

}  // namespace vellumore::testing
