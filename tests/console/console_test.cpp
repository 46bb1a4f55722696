// The console on the fake host: line input, keys, pauses, rolls and the fatal report.
#include <gtest/gtest.h>

#include <algorithm>

#include "console/console.hpp"
#include "support/fake_host.hpp"

namespace vellumore {
namespace {

using testing::FakeHost;

// Each test scripts a fake host with keys and clock times, then drives a Console on it and checks
// what comes back, what stands on the screen and how far the clock has moved. Keys must be queued
// before the call that reads them, since a wait with no key to come ends in ProgramBreak. Screen
// rows and columns count from 1 and wrap at column 80, while the log counts from 0 and holds each
// line unwrapped, prompt included. The host is declared before the console because the console is
// built on it.
class ConsoleTest : public ::testing::Test {
protected:
    std::string typeAndRead(const std::vector<Key>& keys)
    {
        // The keys and the closing Enter are queued first, so readLine finds a finished line and
        // has nothing further to wait for.
        for (const Key& key : keys) host.key(key);
        host.key("\r");
        return console.readLine();
    }
    std::string row(int line) const
    {
        // Trailing blanks are cut so that a row compares with its text alone. On a blank row
        // find_last_not_of gives npos, npos + 1 wraps to 0, and the erase leaves an empty string.
        std::string text = console.screen().rowText(line);
        return text.erase(text.find_last_not_of(' ') + 1);
    }

    FakeHost host;
    Console console{host};
};

std::vector<Key> keysOf(std::string_view text)
{
    std::vector<Key> keys;
    for (char ch : text) keys.emplace_back(1, ch);
    return keys;
}

struct LineCase {
    const char* typed;
    const char* result;
};

// A typed line is cut to its first item: leading blanks and tabs go, a comma ends it, and blanks
// before the comma stay, so "go north , more" gives "go north ". An opening quote shields commas
// up to the closing quote, and what follows that is dropped. A quote further in, as in a"b, is an
// ordinary character.
class ReadLineItemTest : public ConsoleTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(ReadLineItemTest, ReturnsTheFirstItemOfTheLine)
{
    EXPECT_EQ(typeAndRead(keysOf(GetParam().typed)), GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ReadLineItemTest,
    ::testing::Values(LineCase{"", ""}, LineCase{"   ", ""}, LineCase{"go north", "go north"},
                      LineCase{"  get food, drop sword", "get food"},
                      LineCase{"\t get food", "get food"}, LineCase{"go north , more", "go north "},
                      LineCase{"get food  ", "get food  "}, LineCase{"\"get food", "get food"},
                      LineCase{"\"get, food\" x", "get, food"}, LineCase{"  \"\"", ""},
                      LineCase{",go", ""}, LineCase{"a\"b", "a\"b"}));

TEST_F(ConsoleTest, PromptIsAloneAndTheEchoFollowsIt)
{
    typeAndRead(keysOf("look"));
    EXPECT_EQ(row(1), ">look");
    EXPECT_EQ(console.screen().cursorLine(), 2);
    EXPECT_EQ(console.screen().cursorColumn(), 1);
}

TEST_F(ConsoleTest, BackspaceAndLeftEraseTheLastCharacter)
{
    EXPECT_EQ(typeAndRead({"g", "o", "x", "\x08", "y", specialKey(scan::LEFT), "!"}), "go!");
    EXPECT_EQ(row(1), ">go!");
}

TEST_F(ConsoleTest, BackspaceWithNothingTypedLeavesThePrompt)
{
    EXPECT_EQ(typeAndRead({"\x08", "\x08", "n"}), "n");
    EXPECT_EQ(row(1), ">n");
}

TEST_F(ConsoleTest, EscapeErasesEverythingTyped)
{
    EXPECT_EQ(typeAndRead({"a", "b", "c", "\x1b", "d"}), "d");
    EXPECT_EQ(row(1), ">d");
}

// The prompt and 79 letters fill row 1, so the 80th letter stands alone on row 2. The first
// Backspace takes that one, the second must step back to column 80 of row 1, and z then lands
// there after 78 letters.
TEST_F(ConsoleTest, ErasingAcrossTheLineBreakGoesBackToColumnEighty)
{
    std::vector<Key> keys = keysOf(std::string(80, 'a'));  // the prompt pushes one onto line 2
    keys.insert(keys.end(), {"\x08", "\x08", "z"});
    EXPECT_EQ(typeAndRead(keys), std::string(78, 'a') + "z");
    EXPECT_EQ(row(1), ">" + std::string(78, 'a') + "z");
    EXPECT_EQ(row(2), "");
}

TEST_F(ConsoleTest, OnlyTheFirst255CharactersAreKeptOrEchoed)
{
    const std::string result = typeAndRead(keysOf(std::string(300, 'k')));
    EXPECT_EQ(result.size(), LINE_INPUT_MAX);
    EXPECT_EQ(console.screen().log().line(0).size(), 1 + LINE_INPUT_MAX);
}

TEST_F(ConsoleTest, KeysWithoutCharacterOtherThanLeftAreIgnored)
{
    EXPECT_EQ(typeAndRead({"a", specialKey(scan::F1), specialKey(scan::RIGHT), "b"}), "ab");
}

// Six Ups are more than there are lines to recall, so the walk has to stop at the oldest instead
// of wrapping round. The three typed lines take rows 1 to 3 and the recalled "go north" row 4,
// which puts "get food" on row 5.
TEST_F(ConsoleTest, UpAndDownRecallEarlierLines)
{
    typeAndRead(keysOf("get food"));
    typeAndRead(keysOf("go north"));
    typeAndRead(keysOf("get lantern"));
    const Key up = specialKey(scan::UP), down = specialKey(scan::DOWN);
    EXPECT_EQ(typeAndRead({up, up}), "go north");
    EXPECT_EQ(typeAndRead({up, up, up, up, up, up}), "get food") << "the oldest line stays";
    EXPECT_EQ(typeAndRead({up, up, up, down}), "go north");
    EXPECT_EQ(typeAndRead({"x", up, down}), "x")
        << "Down past the newest gives back what was typed";
    EXPECT_EQ(row(5), ">get food") << "the recalled line is echoed in place of the typed one";
}

// The typed text acts as a filter: with "ge" typed, Up passes over the newer "look" and "go north"
// to reach "get food".
TEST_F(ConsoleTest, UpAfterAPrefixRecallsTheLatestLineBeginningWithIt)
{
    typeAndRead(keysOf("get food"));
    typeAndRead(keysOf("go north"));
    typeAndRead(keysOf("look"));
    auto keys = keysOf("ge");
    keys.push_back(specialKey(scan::UP));
    EXPECT_EQ(typeAndRead(keys), "get food");
    keys = keysOf("zz");
    keys.push_back(specialKey(scan::UP));
    EXPECT_EQ(typeAndRead(keys), "zz") << "no match leaves the line alone";
}

// Each 81-character echo takes two rows, so the recalled line stands on rows 3 and 4 and the next
// one starts on row 5. Escape must then erase back over the wrap, on the screen and in the log
// alike, or "look" would not follow the prompt on row 5.
TEST_F(ConsoleTest, ARecalledLineIsEchoedAsItsKeysWouldBe)
{
    const std::string line(80, 'a');  // with the prompt, one more than a screen line holds
    typeAndRead(keysOf(line));
    const Key up = specialKey(scan::UP);
    EXPECT_EQ(typeAndRead({up}), line);
    EXPECT_EQ(row(3), ">" + std::string(79, 'a')) << "the text follows the prompt";
    EXPECT_EQ(row(4), "a");
    EXPECT_EQ(console.screen().log().line(1), ">" + line);
    EXPECT_EQ(typeAndRead({up, "\x1b", "l", "o", "o", "k"}), "look");
    EXPECT_EQ(row(5), ">look") << "after Escape the typing stands beside the prompt";
    EXPECT_EQ(console.screen().log().line(2), ">look");
}

TEST_F(ConsoleTest, PollKeyGivesKeysInArrivalOrderAndNeverWaits)
{
    EXPECT_EQ(console.pollKey(), "");
    host.key("Y");
    host.key(specialKey(scan::UP));
    EXPECT_EQ(console.pollKey(), "Y");
    // A key without a character is two chars long, a NUL and its scan code. The expected string is
    // built from a list because a literal would be cut at the NUL.
    EXPECT_EQ(console.pollKey(), std::string({'\0', 72}));
    EXPECT_EQ(console.pollKey(), "");
    EXPECT_EQ(host.waits, 0);
}

TEST_F(ConsoleTest, WaitKeyWaitsForALaterKey)
{
    host.keyAt(host.now() + 100, "q");
    EXPECT_EQ(console.waitKey(), "q");
    // The bound leaves one tick of slack below the key's arrival at 1100.25.
    EXPECT_GE(host.now(), 1100.25 - 1);
}

// A pause counts from the tick it starts in, with its fraction dropped, at about 18.2 ticks a
// second cut to whole ticks. From 500.9, 30 seconds are 546 ticks and end at 500 + 546 = 1046.
// Zero seconds leave the clock where it is, fraction included. The last case runs past midnight,
// and the host's clock goes on to 1573057 without wrapping.
struct PauseCase {
    int seconds;
    double startTick;
    double endTick;
};

class PauseLengthTest : public ::testing::TestWithParam<PauseCase> {};

TEST_P(PauseLengthTest, CountsTickBoundaries)
{
    FakeHost host(GetParam().startTick);
    Console console(host);
    console.pauseSeconds(GetParam().seconds);
    EXPECT_DOUBLE_EQ(host.now(), GetParam().endTick);
}

INSTANTIATE_TEST_SUITE_P(Table, PauseLengthTest,
                         ::testing::Values(PauseCase{1, 1000.25, 1018.0},
                                           PauseCase{2, 1000.0, 1036.0},
                                           PauseCase{30, 500.9, 1046.0}, PauseCase{0, 77.5, 77.5},
                                           PauseCase{1, 1573039.5, 1573039.0 + 18.0}));

// The key arrives at 2100.3, but the pause looks again at a tick boundary and so ends at 2101. It
// leaves the key for the next pollKey.
TEST_F(ConsoleTest, KeyDuringAPauseEndsItAtTheNextTickAndStaysWaiting)
{
    host.setNow(2000.5);
    host.keyAt(2100.3, "k");
    console.pauseSeconds(30);
    EXPECT_DOUBLE_EQ(host.now(), 2101.0);
    EXPECT_EQ(console.pollKey(), "k");
}

// Just a key that arrives during the pause cuts it short. This one was there before, so the pause
// runs its 18 ticks from 2000 to 2018.
TEST_F(ConsoleTest, KeysWaitingBeforeAPauseDoNotShortenIt)
{
    host.setNow(2000.5);
    host.key("k");
    console.pauseSeconds(1);
    EXPECT_DOUBLE_EQ(host.now(), 2018.0);
    EXPECT_EQ(console.pollKey(), "k");
}

// More keys than the type-ahead holds: the rest waits in the host, the pause is not cut
// short by them (nor does it spin waiting for room), and every key comes in order.
TEST_F(ConsoleTest, KeysBeyondTheTypeAheadWaitInTheHostAndKeepTheirOrder)
{
    host.setNow(2000.5);
    // Ten keys more than fit. The letters repeat every 26 keys, so losing or swapping the ten
    // would show up as a wrong letter.
    const std::size_t typed = TYPE_AHEAD_MAX + 10;
    for (std::size_t i = 0; i < typed; ++i) host.key(Key(1, static_cast<char>('a' + i % 26)));
    console.pauseSeconds(1);
    EXPECT_DOUBLE_EQ(host.now(), 2018.0);
    EXPECT_TRUE(host.keysLeft()) << "the host still holds what did not fit";
    for (std::size_t i = 0; i < typed; ++i)
        ASSERT_EQ(console.pollKey(), Key(1, static_cast<char>('a' + i % 26))) << "key " << i;
    EXPECT_EQ(console.pollKey(), "");
}

TEST_F(ConsoleTest, PauseOutOfRangeIsAFatalError)
{
    EXPECT_THROW(console.pauseSeconds(86401), FatalError);
    EXPECT_THROW(console.pauseSeconds(-1), FatalError);
}

// The two limits differ: 8 is refused as a background, while other tests here set 10 as a
// foreground.
TEST_F(ConsoleTest, ColourOutOfRangeIsAFatalError)
{
    EXPECT_THROW(console.setColors(16, 0), FatalError);
    EXPECT_THROW(console.setColors(0, 8), FatalError);
}

// Tick 0.5 counts as tick 0, as the fraction of a tick plays no part in a roll.
TEST_F(ConsoleTest, RollAtMidnightIsZero)
{
    host.setNow(0.5);
    EXPECT_EQ(console.rollRandom(150), 0);
    EXPECT_EQ(console.rollRandom(35), 0);
}

// Worked out by hand from the rule: the seconds as a float, its bits times
// 134775813 plus 1, half of that over 2^31.
struct RollCase {
    // Each expected roll is the span times r, cut to a whole number: at tick 1, 150 * .4375319 =
    // 65.6 gives 65 and 35 * .4375319 = 15.3 gives 15.
    double tick;
    int of150;
    int of35;
};

TEST_F(ConsoleTest, RollsInOneTickShareTheirFraction)
{
    // clang-format off
    const RollCase table[] = {
        {0.0,       0,   0},   // midnight: the bits are 0, the state 1, r = 0
        {1.0,       65,  15},  // r = .4375319
        {12345.0,   19,  4},   // r = .1285738
        {99999.7,   96,  22},  // r = .6427693, read at tick 99999
        {167407.0,  149, 34},  // r = .9999992, the highest of the day
        {612285.0,  75,  17},  // r = .5000009
        {860001.0,  74,  17},  // r = .49999999, the highest below one half
        {1573039.0, 28,  6},   // r = .1916525, the last tick of the day
    };
    // clang-format on
    for (const RollCase& row : table) {
        // The clock stands still between the two rolls, so both must come from the same r. A
        // generator that moved on with each call would fail the second check.
        host.setNow(row.tick);
        EXPECT_EQ(console.rollRandom(150), row.of150) << "at tick " << row.tick;
        EXPECT_EQ(console.rollRandom(35), row.of35) << "at tick " << row.tick;
    }
}

TEST_F(ConsoleTest, RollsStayBelowTheirSpanAtEveryTickOfADay)
{
    // The starting values lie just outside the range, so the first roll replaces both. Requiring
    // exactly 0 and 34 at the end shows that both ends are reached and nothing falls beyond them.
    int lowest = 35, highest = -1;
    for (double tick = 0; tick < 1573040; tick += 1) {
        host.setNow(tick);
        const int roll = console.rollRandom(35);
        lowest = std::min(lowest, roll);
        highest = std::max(highest, roll);
    }
    EXPECT_EQ(lowest, 0);
    EXPECT_EQ(highest, 34);
}

TEST_F(ConsoleTest, FatalReportStandsOnTheNextLineInGreyOnBlack)
{
    // Colours other than the report's are set first, so that grey on black in the checked cell can
    // come from the report alone.
    console.setColors(10, 2);
    console.printText("Loading...");
    EXPECT_THROW(console.fatalRuntimeError(53, 1234), FatalError);
    EXPECT_EQ(row(1), "Loading...");
    EXPECT_EQ(row(2), "Error 53 at pgm-ctr: 1234");
    EXPECT_EQ(console.screen().cell(2, 1), (Cell{'E', 7, 0}));
}

// With nothing printed the cursor is already at column 1, yet the report still moves down a line
// and leaves row 1 blank.
TEST_F(ConsoleTest, FatalReportEndsTheLineEvenAtColumnOne)
{
    EXPECT_THROW(console.fatalRuntimeError(62, 7), FatalError);
    EXPECT_EQ(row(1), "");
    EXPECT_EQ(row(2), "Error 62 at pgm-ctr: 7");
}

TEST_F(ConsoleTest, TheReportAloneDoesNotEndTheProgram)
{
    console.setColors(10, 2);
    console.printText("Saving...");
    console.printErrorReport(61, 1203);
    EXPECT_EQ(row(1), "Saving...");
    EXPECT_EQ(row(2), "Error 61 at pgm-ctr: 1203");
    EXPECT_EQ(console.screen().cell(2, 1), (Cell{'E', 7, 0}));
    EXPECT_EQ(console.screen().fg(), 7) << "the caller sets its own colours again";
}

// The first ProgramBreak does not use up the break: the later pollKey throws as well. Row 1 stays
// empty because printText throws before it writes.
TEST_F(ConsoleTest, BreakEndsTheProgramAtTheNextOutputOrKeyRead)
{
    host.pressBreak();
    EXPECT_THROW(console.printText("x"), ProgramBreak);
    EXPECT_THROW(console.pollKey(), ProgramBreak);
    EXPECT_EQ(row(1), "");
}

TEST_F(ConsoleTest, EndOfScriptedInputEndsAWaitInsteadOfHanging)
{
    EXPECT_THROW(console.readLine(), ProgramBreak);
}

}  // namespace
}  // namespace vellumore
