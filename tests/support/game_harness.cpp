// The game harness on the fake host.
#include "support/game_harness.hpp"

#include "flow/program.hpp"

namespace vellumore::testing {

// Sets up a game, plays passes of the turn loop on it and reads what they wrote out of the
// console's log. Line numbers count the whole log, so a number taken before a pass still finds its
// first line afterwards; lines the log no longer keeps are passed over. A run of the whole program
// is read the same way.
Lines logLines(const Console& console, std::size_t from)
{
    const TextLog& log = console.screen().log();
    Lines lines;
    for (std::size_t i = std::max(from, log.firstKept()); i < log.endIndex(); ++i) {
        const bool last = i + 1 == log.endIndex();
        if (last && log.line(i).empty()) break;
        lines.emplace_back(log.line(i));
    }
    return lines;
}

GameHarness::GameHarness() : ownHost_(std::in_place), host(*ownHost_), saves(memorySaves)
{
    startNewGame(state, console);
}

GameHarness::GameHarness(SaveStore& theirSaves)
    : ownHost_(std::in_place), host(*ownHost_), saves(theirSaves)
{
    startNewGame(state, console);
}

GameHarness::GameHarness(FakeHost& theirHost) : host(theirHost), saves(memorySaves)
{
    startNewGame(state, console);
}

Lines GameHarness::enter(std::string_view line)
{
    host.typeLine(line);
    return playTurn();
}

Lines GameHarness::playTurn()
{
    const std::size_t from = mark();
    outcome = vellumore::playTurn(state, console, saves, watcher);
    Lines lines = linesSince(from);
    // Keep what came after the echoed input line; what a pass prints before the prompt
    // (the delivery of the cat) is there for linesSince.
    std::size_t prompt = 0;
    while (prompt < lines.size() && !lines[prompt].starts_with('>')) ++prompt;
    if (prompt < lines.size())
        lines.erase(lines.begin(), lines.begin() + static_cast<long>(prompt) + 1);
    return lines;
}

ProgramRun runWholeProgram(Console& console, SaveStore& saves, PlayWatcher* watcher)
{
    ProgramRun run;
    const std::size_t from = console.screen().log().endIndex() - 1;
    try {
        runProgram(console, saves, watcher);
        run.ended = true;
    } catch (const ProgramBreak&) {
        // Only a ProgramBreak is turned into a result; a FatalError goes on to the caller.
        run.outOfKeys = true;
    }
    run.lines = logLines(console, from);
    return run;
}

}  // namespace vellumore::testing
