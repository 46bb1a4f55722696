// The fight rig: pauses noted by the host, fights run straight or through the turn loop.
#include "support/fight_rig.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "combat/combat.hpp"

namespace vellumore::testing {

// Runs a fight or a turn and gives back what it printed with the pauses written in. A run first
// clears the old notes and marks the log; while the game plays, the host counts the rolls drawn
// and notes waits that have a deadline. At the end the lines since the mark are read, the pauses
// set among them and the rolls checked against the plan, so a plan must be made before its run.
std::string lineStarting(const Lines& lines, std::string_view start)
{
    const auto found = std::find_if(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.starts_with(start);
    });
    return found == lines.end() ? std::string{} : *found;
}

Lines lastLines(const Lines& lines, std::size_t count)
{
    return Lines(lines.end() - static_cast<long>(std::min(count, lines.size())), lines.end());
}

void PauseNotingHost::present(const Screen& screen)
{
    // Only the address is kept, so the screen must still exist when a later wait reads its log.
    screen_ = &screen;
    FakeHost::present(screen);
}

void PauseNotingHost::waitForKeyOrTick(double tickDeadline)
{
    notePause(tickDeadline);
    FakeHost::waitForKeyOrTick(tickDeadline);
}

void PauseNotingHost::waitForTick(double tickDeadline)
{
    notePause(tickDeadline);
    FakeHost::waitForTick(tickDeadline);
}

void PauseNotingHost::notePause(double tickDeadline)
{
    // A pause presents the screen and then waits for its deadline; key waits have none.
    if (tickDeadline < NO_DEADLINE && screen_ != nullptr) {
        const TextLog& log = screen_->log();
        const std::size_t current = log.endIndex() - 1;
        const std::size_t before = log.line(current).empty() ? current : current + 1;
        const double ticks = tickDeadline - std::floor(ticksSinceMidnight());
        pauses.push_back({before, std::lround(ticks / TICKS_PER_SECOND)});
    }
}

double PauseNotingHost::ticksForRoll()
{
    ++rollsDrawn;
    return FakeHost::ticksForRoll();
}

void FightRig::plan(int creatureHp, std::initializer_list<ExchangeRolls> exchanges)
{
    planFight(host, creatureHp, exchanges);
    // One roll for the hit points and two for each exchange: two exchanges add 5. Several plans
    // made for one run add up.
    plannedRolls_ += 1 + 2 * static_cast<int>(exchanges.size());
}

TurnOutcome FightRig::kill(NounId creature)
{
    const std::size_t from = begin();
    outcome = doKill(state, console, creature);
    finish(from);
    return outcome;
}

TurnOutcome FightRig::enter(std::string_view line)
{
    host.typeLine(line);
    return playTurn();
}

TurnOutcome FightRig::playTurn()
{
    const std::size_t from = begin();
    GameHarness::playTurn();
    finish(from);
    return outcome;
}

std::size_t FightRig::begin()
{
    pauseHost.pauses.clear();
    pauseHost.rollsDrawn = 0;
    return mark();
}

// The transcript with the pauses set in, and the rolls checked against the plan.
void FightRig::finish(std::size_t from)
{
    if (plannedRolls_ > 0) {
        EXPECT_EQ(pauseHost.rollsDrawn, plannedRolls_) << "rolls drawn as planned";
    }
    plannedRolls_ = 0;
    transcript = linesSince(from);
    for (auto pause = pauseHost.pauses.rbegin(); pause != pauseHost.pauses.rend(); ++pause) {
        const auto at = std::min(pause->beforeLine - from, transcript.size());
        transcript.insert(transcript.begin() + static_cast<long>(at),
                          "(pause " + std::to_string(pause->seconds) + ")");
    }
}

}  // namespace vellumore::testing
