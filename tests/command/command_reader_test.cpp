// Reading a line: whole-line forms, the split at spaces, verb and noun lookup, refusals.
#include <gtest/gtest.h>

#include "command/command_reader.hpp"
#include "command/verbs.hpp"
#include "support/game_harness.hpp"

namespace vellumore {
namespace {

using testing::GameHarness;
using testing::Lines;

// Checks how a typed line becomes a command, from the whole line down to single words. A reading
// holds either a verb with its noun or a whole-line command such as save or quit; a refused line
// gives no reading and prints one line instead. The large table goes through the console's own
// line reading, which cuts at a comma, while other tests hand their text straight to readCommand.
// The last tests take splitLine and the exact word lookup on their own.
struct ReadCase {
    const char* typed;
    VerbId verb;  // 0: the line is refused
    // 0 when there is no noun, also when examine or climb gets a word that is none; not compared
    // for refused lines.
    NounId noun;
    const char* refusal;  // the line printed when verb is 0
};

class ReadCommandTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadCommandTest, LineBecomesACommandOrARefusal)
{
    const ReadCase c = GetParam();
    GameHarness h;
    h.host.typeLine(c.typed);
    const std::size_t mark = h.mark();
    const auto read = readCommand(h.console.readLine(), h.console);
    // One line is already there from the reading itself; skipping it leaves only what readCommand
    // prints.
    const Lines printed = h.linesSince(mark + 1);
    if (c.verb == 0) {
        ASSERT_FALSE(read.has_value()) << c.typed;
        EXPECT_EQ(printed, Lines{c.refusal}) << c.typed;
        return;
    }
    ASSERT_TRUE(read.has_value()) << c.typed;
    const Command* command = std::get_if<Command>(&*read);
    // Null if the line was read as a whole-line command; the assertion stops the test before the
    // pointer is used.
    ASSERT_NE(command, nullptr) << c.typed;
    EXPECT_EQ(command->verb, c.verb) << c.typed;
    EXPECT_EQ(command->noun, c.noun) << c.typed;
    EXPECT_TRUE(printed.empty()) << c.typed;
}

// The verb is looked up first, so an unknown first word gets this whatever follows: "Get food"
// fails here, "get Food" only at the noun.
constexpr const char* VERB = "What? Check your verb.";
// Also the answer to an empty second word. "look " with its space is not the whole line look, so
// it splits into look and an empty noun.
constexpr const char* NOUN = "Huh? Check your noun.";

INSTANTIATE_TEST_SUITE_P(
    Table, ReadCommandTest,
    ::testing::Values(
        // whole lines
        ReadCase{"n", VERB_GO, NORTH, ""}, ReadCase{"north", VERB_GO, NORTH, ""},
        ReadCase{"go north", VERB_GO, NORTH, ""}, ReadCase{"s", VERB_GO, SOUTH, ""},
        ReadCase{"e", VERB_GO, EAST, ""}, ReadCase{"w", VERB_GO, WEST, ""},
        ReadCase{"u", VERB_GO, UP, ""}, ReadCase{"down", VERB_GO, DOWN, ""},
        ReadCase{"go up", VERB_GO, UP, ""}, ReadCase{"i", VERB_INVENTORY, 0, ""},
        ReadCase{"inv", VERB_INVENTORY, 0, ""}, ReadCase{"inventory", VERB_INVENTORY, 0, ""},
        ReadCase{"look", VERB_LOOK, 0, ""}, ReadCase{"l", VERB_LOOK, 0, ""},
        // whole-line forms are only whole lines
        ReadCase{"look ", 0, 0, NOUN}, ReadCase{"inventory ", 0, 0, NOUN},
        ReadCase{"north ", 0, 0, VERB}, ReadCase{"go n", 0, 0, NOUN},
        ReadCase{"go north ", VERB_GO, NORTH, ""}, ReadCase{"help me", 0, 0, VERB},
        ReadCase{"quit now", 0, 0, VERB}, ReadCase{"N", 0, 0, VERB},
        // case matters
        ReadCase{"LOOK", 0, 0, VERB}, ReadCase{"North", 0, 0, VERB},
        ReadCase{"Get food", 0, 0, VERB}, ReadCase{"get Food", 0, 0, NOUN},
        // empty and blank lines, spaces
        ReadCase{"", 0, 0, VERB}, ReadCase{"    ", 0, 0, VERB}, ReadCase{"get  food", 0, 0, NOUN},
        ReadCase{"get food  ", VERB_GET, FOOD, ""}, ReadCase{" get food", VERB_GET, FOOD, ""},
        ReadCase{"get\tfood", 0, 0, VERB},
        // what readLine cuts
        ReadCase{"get food, drop sword", VERB_GET, FOOD, ""},
        ReadCase{"\"get food", VERB_GET, FOOD, ""},
        ReadCase{"get food and drop sword", VERB_GET, FOOD, ""},
        // a known noun is enough, whatever the verb
        ReadCase{"look north", VERB_LOOK, NORTH, ""},
        ReadCase{"look lantern", VERB_LOOK, LANTERN, ""},
        ReadCase{"inventory food", VERB_INVENTORY, FOOD, ""}, ReadCase{"look around", 0, 0, NOUN},
        ReadCase{"inventory all", 0, 0, NOUN}, ReadCase{"get north", VERB_GET, NORTH, ""},
        ReadCase{"kill lantern", VERB_KILL, LANTERN, ""}, ReadCase{"go food", VERB_GO, FOOD, ""},
        // examine and climb pass without a noun
        ReadCase{"examine", VERB_EXAMINE, 0, ""}, ReadCase{"examine flowers", VERB_EXAMINE, 0, ""},
        ReadCase{"climb", VERB_CLIMB, 0, ""}, ReadCase{"climb tree", VERB_CLIMB, 0, ""},
        ReadCase{"use", 0, 0, NOUN}, ReadCase{"put food in knapsack", VERB_PUT, FOOD, ""}));

TEST(ReadCommandTest, TheWholeLineCommandsAreCommandsOfTheirOwn)
{
    struct Case {
        const char* typed;
        LineCommand command;
    };
    GameHarness h;
    for (const Case c : {Case{"help", LineCommand::HELP}, Case{"hint", LineCommand::HELP},
                         Case{"list", LineCommand::LIST}, Case{"save", LineCommand::SAVE},
                         Case{"save game", LineCommand::SAVE}, Case{"quit", LineCommand::QUIT}}) {
        const auto read = readCommand(c.typed, h.console);
        ASSERT_TRUE(read.has_value()) << c.typed;
        // Comparing whole readings checks the kind as well as the value, since a verb command
        // equals no LineCommand.
        EXPECT_EQ(*read, Reading{c.command}) << c.typed;
    }
}

TEST(ReadCommandTest, TheKeywordFormSetsTheContainerWordForThisLineOnly)
{
    struct Case {
        const char* typed;
        const char* containerWord;
    };
    // Shared by the rows, so a container word left over from an earlier line would show in the
    // last one, "put sword", which must have none.
    GameHarness h;
    for (const Case c :
         {Case{"put food in knapsack", "knapsack"}, Case{"put food from backpack", "backpack"},
          Case{"put food to x y", "x"}, Case{"put food in", ""}, Case{"put food into knapsack", ""},
          Case{"put food in Knapsack", "Knapsack"}, Case{"put food in knapsack", "knapsack"},
          Case{"put sword", ""}}) {
        const auto read = readCommand(c.typed, h.console);
        ASSERT_TRUE(read.has_value()) << c.typed;
        // This is the fourth word, taken when the third is a keyword and kept as typed: "put food
        // to x y" gives x, and Knapsack keeps its capital. The word into is no keyword, so that
        // row expects an empty text.
        EXPECT_EQ(std::get<Command>(*read).containerWord, c.containerWord) << c.typed;
    }
}

TEST(ReadCommandTest, HelpPrintsTenLinesWithTheFourthAndTenthBlank)
{
    GameHarness h;
    const Lines lines = h.enter("hint");
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0], "This is a text adventure. You play by entering in one or two");
    EXPECT_EQ(lines[3], "");
    EXPECT_EQ(lines[9], "");
    EXPECT_EQ(h.enter("help"), lines);
}

TEST(ReadCommandTest, ThirstWarningComesBeforeARefusal)
{
    GameHarness h;
    // The warning does not depend on the line being understood: the capital L gets it refused, yet
    // the warning is still printed, and first.
    h.state.thirst = 49;
    EXPECT_EQ(h.enter("Look"), (Lines{"You are thirsty.", VERB}));
}

TEST(SplitLineTest, CutsAtEverySpaceAndNothingElse)
{
    struct Case {
        const char* line;
        std::vector<std::string> words;  // words 1..n
    };
    for (const Case& c :
         {Case{"", {""}}, Case{"get food", {"get", "food"}}, Case{"get  food", {"get", "", "food"}},
          Case{"get food ", {"get", "food", ""}}, Case{" a", {"", "a"}}, Case{"a\tb,c", {"a\tb,c"}},
          Case{"put x in y", {"put", "x", "in", "y"}}}) {
        const LineWords words = splitLine(c.line);
        // Words count from 1, so the expected list is shifted by one: "get  food" gives get at 1,
        // an empty word at 2 and food at 3.
        for (std::size_t i = 0; i < c.words.size(); ++i)
            EXPECT_EQ(words[i + 1], c.words[i]) << c.line << i;
        // Places past the last word must read as empty, up to and including index MAX_LINE_WORDS.
        for (std::size_t i = c.words.size() + 1; i <= MAX_LINE_WORDS; ++i)
            EXPECT_EQ(words[i], "") << c.line;
    }
}

TEST(SplitLineTest, ALineOfMoreThanTwentyWordsKeepsItsFirstTwenty)
{
    std::string line;
    // Thirty words, each with a space behind it: those from the twenty-first on must be dropped
    // without disturbing the first twenty.
    for (int i = 1; i <= 30; ++i) line += "w" + std::to_string(i) + " ";
    const LineWords words = splitLine(line);
    EXPECT_EQ(words[1], "w1");
    EXPECT_EQ(words[20], "w20");
}

TEST(LookupTest, VerbsAndNounsMatchExactly)
{
    EXPECT_EQ(findVerb("go"), VERB_GO);
    EXPECT_EQ(findVerb("drink"), VERB_DRINK);
    // Unfilled word places are empty, so an empty text must match no verb or noun; otherwise a
    // blank line would not be refused.
    EXPECT_EQ(findVerb(""), 0);
    EXPECT_EQ(findVerb("Go"), 0);
    EXPECT_EQ(findNoun("north"), NORTH);
    EXPECT_EQ(findNoun("azrael"), AZRAEL);
    EXPECT_EQ(findNoun("azrael "), 0);
    EXPECT_EQ(findNoun(""), 0);
}

}  // namespace
}  // namespace vellumore
