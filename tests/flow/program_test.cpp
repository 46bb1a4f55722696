// The program's course on the fake host: title, load question, turns, thirst, death, quit;
// and the words for a failure.
#include <gtest/gtest.h>

#include <algorithm>
#include <new>
#include <stdexcept>
#include <string>

#include "flow/ending.hpp"
#include "flow/program.hpp"
#include "flow/program_end.hpp"
#include "support/game_harness.hpp"
#include "world/room_ids.hpp"
#include "world/world.hpp"

namespace vellumore {
namespace {

using testing::FakeHost;
using testing::GameHarness;
using testing::Lines;

// Keys and lines are scripted on a fake host before the code under test runs, and the checks then
// read the screen, the lines written, the turn's outcome or the host's clock. ProgramTest drives
// the title, the load question and whole runs, while single turns go through a GameHarness with a
// state and console of its own. Scripts must be in the exact order in which the program asks, and
// a run may simply end when the keys do. Times are in clock ticks, about 18.2 to the second.
std::string row(const Console& console, int line)
{
    std::string text = console.screen().rowText(line);
    // On a blank row nothing is found, and npos + 1 wraps round to 0, so the whole text is erased
    // and "" returned.
    return text.erase(text.find_last_not_of(' ') + 1);
}

class ProgramTest : public ::testing::Test {
protected:
    FakeHost host;
    // Built from host, so it must be declared after it.
    Console console{host};
    testing::MemorySaveStore saves;
};

TEST_F(ProgramTest, TitleScreenInLightGreenOnGreenWaitsForAKey)
{
    // Called for its colours, which the title is drawn in; the game state itself is thrown away.
    startNewGame(*std::make_unique<GameState>(), console);
    // The key comes 50 ticks later, so the title screen really has to wait for it.
    host.keyAt(host.now() + 50, "x");
    showTitleScreen(console);
    EXPECT_EQ(row(console, 1), "@@@ Vellumore @@@");
    EXPECT_EQ(row(console, 4), "");
    EXPECT_EQ(row(console, 11), "");
    EXPECT_EQ(row(console, 15), "");
    EXPECT_EQ(row(console, 16), "Your Quest Begins");
    EXPECT_EQ(row(console, 17), "");
    EXPECT_EQ(row(console, 18), "@@@ Press any key to continue @@@");
    for (int line = 5; line <= 14; ++line) EXPECT_LE(row(console, line).size(), 60u) << line;
    EXPECT_EQ(console.screen().cell(1, 1), (Cell{'@', 10, 2}));
    // The far corner is blank but has the colours too: they fill the screen, not just the text.
    EXPECT_EQ(console.screen().cell(25, 80), (Cell{' ', 10, 2}));
    EXPECT_FALSE(host.keysLeft()) << "the key is taken and discarded";
}

TEST_F(ProgramTest, LoadQuestionIgnoresEveryKeyButLowerCaseYAndN)
{
    // Five keys to be refused come before the n. Were one of them taken, the n would not be the
    // answer shown in row 1.
    for (Key key : {"Y", "N", "\r", "x", " "}) host.key(key);
    host.key("n");
    EXPECT_FALSE(askForSavedGame(console));
    EXPECT_EQ(row(console, 1), "Are you playing a saved game (y/n)?n");
    EXPECT_EQ(row(console, 2), "");
    EXPECT_EQ(console.screen().cursorLine(), 3);
    host.key("y");
    EXPECT_TRUE(askForSavedGame(console));
}

TEST_F(ProgramTest, AStartShowsTitleQuestionAndTheTavern)
{
    host.key(" ");
    host.key("n");
    const auto run = testing::runWholeProgram(console, saves);
    EXPECT_TRUE(run.outOfKeys);
    const Lines expected{"Are you playing a saved game (y/n)?n", "", "Inside a Small Tavern"};
    const auto at =
        std::search(run.lines.begin(), run.lines.end(), expected.begin(), expected.end());
    ASSERT_NE(at, run.lines.end());
    // Counted from the question: the room's name is at 2, its description fills 3 to 5, and the
    // exits follow at 6.
    EXPECT_EQ(*(at + 6), "Obvious exits: < /south/ up/ >");
    EXPECT_EQ(*(at + 7), "food.");
    EXPECT_EQ(*(at + 8), "wine.");
    EXPECT_EQ(*(at + 9), ">");
}

TEST_F(ProgramTest, StartResetsEveryValueOfTheGame)
{
    GameState state;
    // The values set here differ from those of a new game, so a field that the start forgets to
    // reset shows up below.
    state.thirst = 77;
    state.lanternLit = 1;
    state.wieldedNoun = DAGGER;
    state.armourValue = 12;
    state.combatWeapon = BROADSWORD;
    state.lastHitDamage = 40;
    state.setLocation(LANTERN, LOC_CARRIED);
    startNewGame(state, console);
    GameState fresh;
    fresh.gold = 1000;
    fresh.hitPoints = 192;
    fresh.currentRoom = TAVERN;
    // The expected places of the nouns come from resetWorld itself, so that this test needs no
    // list of them.
    resetWorld(fresh);
    EXPECT_EQ(state.thirst, 0);
    EXPECT_EQ(state.lanternLit, 0);
    EXPECT_EQ(state.wieldedNoun, 0);
    EXPECT_EQ(state.armourValue, 0);
    EXPECT_EQ(state.combatWeapon, 0);
    EXPECT_EQ(state.lastHitDamage, 0);
    EXPECT_EQ(state.gold, 1000);
    EXPECT_EQ(state.hitPoints, 192);
    EXPECT_EQ(state.carriedCount, 0);
    EXPECT_EQ(state.currentRoom, TAVERN);
    EXPECT_EQ(state.nounLocation, fresh.nounLocation);
    EXPECT_EQ(console.screen().fg(), 10);
    EXPECT_EQ(console.screen().bg(), 2);
}

TEST(ThirstTest, WarningsComeOnThe50thAnd100thLineBeforeTheCommandsOwnOutput)
{
    GameHarness h;
    for (int line = 1; line < 50; ++line)
        EXPECT_EQ(h.enter("xyzzy"), Lines{"What? Check your verb."}) << line;
    EXPECT_EQ(h.enter("xyzzy"), (Lines{"You are thirsty.", "What? Check your verb."}));
    for (int line = 51; line < 100; ++line) h.enter("");
    EXPECT_EQ(h.enter("help me"), (Lines{"You are very thirsty.", "What? Check your verb."}));
}

TEST(ThirstTest, TheHundredAndFiftiethLineKillsAndIsNotObeyed)
{
    GameHarness h;
    h.state.thirst = 149 - 1;
    h.enter("help");
    const double before = h.host.now();
    const std::size_t mark = h.mark();
    h.host.typeLine("quit");
    h.host.key("y");  // would confirm the quit, were the line obeyed
    h.playTurn();
    EXPECT_EQ(h.outcome, TurnOutcome::PLAYER_DIED);
    const Lines lines = h.linesSince(mark);
    EXPECT_EQ(lines, (Lines{">quit", "You have died of thirst.", "You died."}));
    // At about 18 ticks a second, the two pauses make 18 + 36 = 54.
    EXPECT_NEAR(h.host.now() - before, 54, 1.0) << "a pause of 1 second and one of 2";
}

TEST(ThirstTest, EveryKindOfLineCountsOnce)
{
    GameHarness h;
    for (const char* line : {"", "   ", "xyzzy", "help", "get Food", "look"}) h.enter(line);
    h.host.typeLine("quit");
    h.host.key("n");
    h.playTurn();
    // Six lines and the quit make seven. The n that answers its question is a single key and adds
    // nothing.
    EXPECT_EQ(h.state.thirst, 7);
}

TEST_F(ProgramTest, DeathByThirstRestartsAtTheTitleWithEverythingReset)
{
    host.key(" ");
    host.key("n");
    // The 150th of these kills, so the keys after it must serve the death, the title and the load
    // question, in that order.
    for (int line = 1; line <= 150; ++line) host.typeLine("xyzzy");
    host.key(" ");  // the death sequence's key
    host.key(" ");  // the title screen's key
    host.key("n");
    host.typeLine("look");
    const auto run = testing::runWholeProgram(console, saves);
    const auto death = std::find(run.lines.begin(), run.lines.end(), "You have died of thirst.");
    ASSERT_NE(death, run.lines.end());
    EXPECT_EQ(*(death + 1), "You died.");
    EXPECT_EQ(*(death + 2), "@@@ Press any key @@@");
    EXPECT_EQ(*(death + 3), "@@@ Vellumore @@@")
        << "the screen is cleared and the title comes again";
    // The search starts at the death because the same question was already asked at the first
    // start.
    const auto restart = std::find(death, run.lines.end(), "Are you playing a saved game (y/n)?n");
    ASSERT_NE(restart, run.lines.end());
    EXPECT_EQ(*(restart + 2), "Inside a Small Tavern") << "back in the tavern";
    EXPECT_EQ(row(console, 1), "Are you playing a saved game (y/n)?n");
}

TEST_F(ProgramTest, QuitAnsweredNReturnsToTheGame)
{
    GameHarness h;
    h.host.typeLine("quit");
    // Y and q are passed over without being shown, so only the n appears after the question.
    for (Key key : {"Y", "q", "n"}) h.host.key(key);
    EXPECT_EQ(h.playTurn(), (Lines{"", "Quit Game", "", "Are you sure (y/n)? n", ""}));
    EXPECT_EQ(h.outcome, TurnOutcome::END_TURN);
}

TEST_F(ProgramTest, QuitAnsweredYEndsTheProgramAfterTwoSeconds)
{
    GameHarness h;
    h.host.typeLine("quit");
    h.host.key("y");
    const double before = h.host.now();
    EXPECT_EQ(h.playTurn(), (Lines{"", "Quit Game", "", "Are you sure (y/n)? y", "",
                                   "Ok...thanks for playing!"}));
    EXPECT_EQ(h.outcome, TurnOutcome::END_PROGRAM);
    // Two seconds of 18.2 ticks are about 36.
    EXPECT_NEAR(h.host.now() - before, 36, 1.0);
}

TEST_F(ProgramTest, QuitConfirmedEndsTheWholeProgram)
{
    host.key(" ");
    host.key("n");
    host.typeLine("quit");
    host.key("y");
    EXPECT_TRUE(testing::runWholeProgram(console, saves).ended);
}

TEST(VictoryTest, TheVictoryPlaysTheEndingAndEndsTheProgram)
{
    GameHarness h;
    const std::size_t mark = h.mark();
    // The key is set far beyond the ending's own pauses of some 582 ticks, so that the time
    // measured below is that of the wait for it.
    h.host.keyAt(h.host.now() + 10000, " ");
    const double before = h.host.now();
    EXPECT_EQ(finishTurn(TurnOutcome::VICTORY, h.state, h.console, h.saves),
              TurnOutcome::END_PROGRAM);
    const Lines lines = h.linesSince(mark);
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "@@@ You have defeated Mordimar!!! @@@");
    for (std::size_t blank : {2u, 7u, 10u, 12u, 14u}) EXPECT_EQ(lines[blank], "") << blank;
    EXPECT_EQ(lines[13], "@@@ The End @@@");
    EXPECT_EQ(lines[15], "@@@ Press any key @@@");
    for (const auto& line : lines) EXPECT_LE(line.size(), 60u);
    EXPECT_NEAR(h.host.now() - before, 10000, 1.0) << "the key ends the wait";
}

TEST(VictoryTest, EndingPausesTwoAndThenThirtySecondsBeforeItsKey)
{
    GameHarness h;
    const double before = h.host.now();
    EXPECT_THROW(playEnding(h.console), ProgramBreak) << "no key is scripted for the last wait";
    // Two seconds are about 36 ticks and thirty seconds 546. The exception leaves the clock where
    // the last wait began, so the pauses can still be measured.
    EXPECT_NEAR(h.host.now() - before, 36 + 546, 2.0);
}

TEST(FailureTest, AFailureIsSaidByItsExceptionAndRunningOutOfMemoryByName)
{
    // The parameter is generic so that the exact type is thrown; as a plain std::exception it
    // would be sliced and lose its type. describeFailure takes no argument and so has to be called
    // inside the handler, while the exception is current.
    auto describe = [](const auto& error) -> std::string {
        try {
            throw error;
        } catch (const std::exception&) {
            return describeFailure();
        }
    };
    EXPECT_EQ(describe(std::bad_alloc()), "out of memory");
    // This type derives from bad_alloc, so it must get the same words.
    EXPECT_EQ(describe(std::bad_array_new_length()), "out of memory");
    EXPECT_EQ(describe(std::runtime_error("the disk is on fire")), "the disk is on fire");
}

}  // namespace
}  // namespace vellumore
