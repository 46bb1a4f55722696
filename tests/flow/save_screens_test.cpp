// Saving and loading as the player sees them: the screen lines, the bytes stored, every error.
#include "flow/save_screens.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "support/game_harness.hpp"
#include "support/scratch_directory.hpp"
#include "world/room_ids.hpp"
#include "world/save_file.hpp"
#include "world/save_record.hpp"
#include "world/world.hpp"

namespace vellumore {
namespace {

using testing::GameHarness;
using testing::Lines;
using testing::MemorySaveStore;

// Lines of one number each, as the game writes them.
std::string numberLines(int count, std::string_view number = " 1 ")
{
    std::string text;
    for (int i = 0; i < count; ++i) text += std::string(number) + "\r\n";
    return text;
}

// An input the save file's fuzzer once found wrong, as CI replays it.
std::string fuzzFinding(std::string_view name)
{
    // An empty text is a load failure of its own (see AnEmptyFile), so a finding that comes back
    // empty is reported here with its path.
    const auto path =
        std::filesystem::path(VELLUMORE_TEST_DATA) / "fuzz_regressions" / "fuzz_save_file" / name;
    const std::string bytes = testing::fileBytes(path);
    EXPECT_FALSE(bytes.empty()) << path;
    return bytes;
}

// The text of a new game with one line changed.
std::string newGameTextWith(std::size_t line, std::string_view number)
{
    GameHarness h;
    std::string text = saveRecordText(h.state);
    std::size_t start = 0;
    for (std::size_t i = 0; i < line; ++i) start = text.find("\r\n", start) + 2;
    // Only the text before the line end is replaced, so the number of lines stays the same.
    return text.replace(start, text.find("\r\n", start) - start, number);
}

// Gives each test a fresh game whose saves stay in memory. Tests either type "save" through the
// harness or put bytes straight into the store, then load with load() and look at the state and
// the screen.
class SavedGameTest : public ::testing::Test {
protected:
    // Loads into the harness's game; the error number of a fatal report, or 0.
    int load()
    {
        // Only FatalError is turned into a number; any other exception leaves the helper and fails
        // the test.
        try {
            loadGame(h.state, h.console, h.saves);
            return 0;
        } catch (const FatalError& error) {
            return error.errorNumber;
        }
    }
    const Cell& cellAtCursorLine(int column) const
    {
        return h.console.screen().cell(h.console.screen().cursorLine(), column);
    }

    void saveFileHolds(std::string_view bytes) { h.memorySaves.bytes = std::string(bytes); }

    GameHarness h;
};

// The stored bytes are compared with the record of the state after the turn, and the write count
// shows that the store was written once, not piecemeal.
TEST_F(SavedGameTest, SavingWritesTheRecord)
{
    const double start = h.host.now();
    EXPECT_EQ(h.enter("save"), (Lines{"Saving...Done."}));
    EXPECT_EQ(h.outcome, TurnOutcome::END_TURN);
    EXPECT_EQ(h.memorySaves.bytes, saveRecordText(h.state));
    EXPECT_EQ(h.memorySaves.writes, 1);
    EXPECT_DOUBLE_EQ(h.host.now() - start, 36 - 0.25) << "two pauses of one second";
}

// The gold changes in between, so the two records differ, and an appended or skipped second save
// would show in the bytes.
TEST_F(SavedGameTest, SavingTwiceKeepsOnlyTheSecond)
{
    h.enter("save game");
    h.state.gold = 5;
    h.enter("save");
    EXPECT_EQ(h.memorySaves.bytes, saveRecordText(h.state));
}

// One game saves and a second one, on the same store but with its own state, loads. What the
// second game holds afterwards can only come from the record or from its own start.
TEST_F(SavedGameTest, EveryFieldComesBackAndNothingElseIsTouched)
{
    h.state.gold = 1049.5f;
    h.state.carriedCount = 4;
    h.state.hitPoints = 12345678;  // more than 7 digits: comes back rounded to 7
    h.state.currentRoom = HANDYS_HOUSE;
    h.state.armourValue = -1;
    h.state.lanternLit = 1;
    h.state.wieldedNoun = BROADSWORD;
    h.state.combatWeapon = NO_WEAPON;
    const Location codes[] = {LOC_CARRIED,       LOC_SHOP,   LOC_NOWHERE,
                              LOC_WIELDED,       LOC_WORN,   LOC_IN_KNAPSACK,
                              LOC_IN_BACKPACK,   LOC_SLAIN,  carriedBy(GOBLIN),
                              carriedBy(AZRAEL), RIVER_FORD, GARGAMELS_CASTLE};
    // Spreads the twelve codes over the nouns by remainder, so that each kind of place goes
    // through the file. Remainder 3 picks LOC_WIELDED, which is stored as LOC_CARRIED here because
    // the wielded place is given to the broadsword alone below.
    for (NounId noun = FIRST_PLACED_NOUN; noun <= NOUN_COUNT; ++noun) {
        const Location code = codes[static_cast<std::size_t>(noun) % std::size(codes)];
        h.state.setLocation(noun, code == LOC_WIELDED ? LOC_CARRIED : code);
    }
    h.state.setLocation(BROADSWORD, LOC_WIELDED);  // only a weapon is ever wielded
    h.state.setLocation(AZRAEL, LOC_DELIVERED);
    h.enter("save");

    GameHarness loaded(h.saves);
    loaded.state.thirst = 0;
    setExamineText(loaded.state, AZRAEL, "asleep");  // not saved, so a load leaves it
    const std::size_t from = loaded.mark();
    loadGame(loaded.state, loaded.console, loaded.saves);
    EXPECT_EQ(loaded.linesSince(from), (Lines{"", "Loading...Done."}));
    EXPECT_EQ(loaded.state.gold, 1049.5f);
    EXPECT_EQ(loaded.state.carriedCount, 4);
    // 12345678 is written with seven digits, as 1.234568E+07, and so reads back as 12345680.
    EXPECT_EQ(loaded.state.hitPoints, 12345680);
    EXPECT_EQ(loaded.state.currentRoom, HANDYS_HOUSE);
    EXPECT_EQ(loaded.state.armourValue, -1);
    EXPECT_EQ(loaded.state.lanternLit, 1);
    EXPECT_EQ(loaded.state.wieldedNoun, BROADSWORD);
    EXPECT_EQ(loaded.state.combatWeapon, NO_WEAPON);
    // Compared with the saving game rather than with the table, since the broadsword and Azrael
    // were moved after the loop.
    for (NounId noun = FIRST_PLACED_NOUN; noun <= NOUN_COUNT; ++noun)
        EXPECT_EQ(loaded.state.locationOf(noun), h.state.locationOf(noun)) << noun;
    EXPECT_EQ(loaded.state.locationOf(NORTH), LOC_NOWHERE);
    EXPECT_EQ(examineText(loaded.state, AZRAEL), "asleep");
}

TEST_F(SavedGameTest, ExtraLinesAndSharedLinesLoadTheSame)
{
    // The record is complete before the junk begins, so the load never has to make a number of it.
    saveFileHolds(newGameTextWith(0, " 777 ") + numberLines(3, "junk"));
    EXPECT_EQ(load(), 0);
    EXPECT_EQ(h.state.gold, 777);

    // Numbers may be parted by commas or spaces instead of line ends. The order is that of the
    // record: 5 is the gold, the fourth value, 3, is the room, and after the first eight values
    // comes one location for each placed noun, 99 being nowhere.
    std::string shared = "5,0 192 3 0,0 0,0";
    for (NounId noun = FIRST_PLACED_NOUN; noun <= NOUN_COUNT; ++noun) shared += ",99";
    saveFileHolds(shared);
    EXPECT_EQ(load(), 0);
    EXPECT_EQ(h.state.gold, 5);
    EXPECT_EQ(h.state.currentRoom, VILLAGE_SHOP);
    EXPECT_EQ(h.state.locationOf(AZRAEL), LOC_NOWHERE);
}

// Goes through the whole program from the title screen, with a console of its own and only the
// store shared with the harness.
TEST_F(SavedGameTest, TheLoadQuestionLoadsTheGameAndPresentsItsRoom)
{
    h.state.currentRoom = VILLAGE_SHOP;
    h.enter("save");
    testing::FakeHost host;
    Console console{host};
    host.key(" ");  // the title screen
    host.key("y");
    const testing::ProgramRun run = testing::runWholeProgram(console, h.saves);
    // The script holds no key after the answer, so the run stops when the loaded game asks for its
    // first command.
    ASSERT_TRUE(run.outOfKeys);
    const auto question =
        std::find(run.lines.begin(), run.lines.end(), "Are you playing a saved game (y/n)?y");
    ASSERT_NE(question, run.lines.end());
    // The room's name follows the load's line directly. It is the shop, not the room a new game
    // starts in, so it must come from the file.
    EXPECT_EQ(Lines(question + 1, question + 5),
              (Lines{"", "", "Loading...Done.", std::string(roomName(VILLAGE_SHOP))}));
}

// One row of the table: makeFile prepares an empty store, and errorNumber is what the load must
// then report. As a plain function pointer it takes only lambdas without captures.
struct LoadFailure {
    const char* name;
    void (*makeFile)(MemorySaveStore& saves);
    int errorNumber;
};

// GoogleTest finds this by the argument's namespace and prints the row's name instead of its raw
// bytes.
void PrintTo(const LoadFailure& row, std::ostream* out) { *out << row.name; }

class LoadFailureTest : public SavedGameTest, public ::testing::WithParamInterface<LoadFailure> {};

TEST_P(LoadFailureTest, ReportsAfterLoadingAndEndsTheProgramWithNothingTaken)
{
    GetParam().makeFile(h.memorySaves);
    const std::size_t from = h.mark();
    EXPECT_EQ(load(), GetParam().errorNumber);
    const Lines lines = h.linesSince(from);
    // The load's line stays without its "Done." and the report gets a line of its own below it.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "Loading...");
    EXPECT_TRUE(
        lines[2].starts_with("Error " + std::to_string(GetParam().errorNumber) + " at pgm-ctr: "))
        << lines[2];
    // The report is drawn in 7 on 0, not in the 10 on 2 the game plays in.
    EXPECT_EQ(cellAtCursorLine(1), (Cell{'E', 7, 0}));
    EXPECT_EQ(h.state.gold, START_GOLD);
    // A refused record must leave the state as it was: in the row with room 85, a room taken over
    // before the check would show here.
    EXPECT_EQ(h.state.currentRoom, START_ROOM);
}

// 57 numbers are one too few, and the mark \x1a ends the reading, so a 58th number behind it does
// not count. The last lambda turns each row's name into the test's name, so names must be unique
// and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Table, LoadFailureTest,
    ::testing::Values(
        LoadFailure{"NoFile", [](MemorySaveStore&) {}, ERROR_FILE_NOT_FOUND},
        LoadFailure{"FiftySevenLines",
                    [](MemorySaveStore& saves) { saves.bytes = numberLines(57); },
                    ERROR_INPUT_PAST_END},
        LoadFailure{"AnEmptyFile", [](MemorySaveStore& saves) { saves.bytes = ""; },
                    ERROR_INPUT_PAST_END},
        LoadFailure{
            "TheMarkBeforeTheLast",
            [](MemorySaveStore& saves) { saves.bytes = numberLines(57) + "\x1a" + numberLines(1); },
            ERROR_INPUT_PAST_END},
        LoadFailure{"AStoreThatCannotBeRead",
                    [](MemorySaveStore& saves) {
                        // The store itself fails here, so the error number comes from the
                        // FileError and not from any content.
                        saves.readFailure = FileError{ERROR_PERMISSION_DENIED, LOAD_NOT_A_FILE};
                    },
                    ERROR_PERMISSION_DENIED},
        LoadFailure{"ARoomOutsideTheWorld",
                    [](MemorySaveStore& saves) { saves.bytes = newGameTextWith(3, " 85 "); },
                    ERROR_NOT_A_SAVED_GAME},
        LoadFailure{"GoldBeyondAFloat",
                    [](MemorySaveStore& saves) { saves.bytes = newGameTextWith(0, " 1E+39 "); },
                    ERROR_NOT_A_SAVED_GAME},
        // The inventory would name the creature as the wielded weapon, and the next save
        // would write a record that no load takes: the fuzzer's find, as it found it.
        LoadFailure{
            "ACreatureWielded",
            [](MemorySaveStore& saves) { saves.bytes = fuzzFinding("wielded-creature.sav"); },
            ERROR_NOT_A_SAVED_GAME}),
    [](const ::testing::TestParamInfo<LoadFailure>& row) { return std::string(row.param.name); });

// A file handed over in bytes (an upload in the browser) is judged as a load would judge it.
TEST_F(SavedGameTest, TheBytesAreRefusedExactlyWhenALoadRefusesThem)
{
    // All texts are built before the first load, because a load that succeeds changes h.state.
    // They cover the unchanged record, another room, too few numbers, none at all, and values out
    // of range.
    const std::string texts[] = {
        saveRecordText(h.state),
        newGameTextWith(3, " 12 "),
        numberLines(57),
        numberLines(57) + "\x1a" + numberLines(1),
        "",
        newGameTextWith(3, " 85 "),
        newGameTextWith(0, " 1E+39 "),
    };
    for (const std::string& text : texts) {
        // Names the failing text by its first 24 characters, with line ends and control characters
        // escaped.
        SCOPED_TRACE(::testing::PrintToString(text.substr(0, 24)));
        saveFileHolds(text);
        const auto refusal = refusalOfSaveText(text);
        // 0 stands for acceptance on both sides, so the check demands the same verdict and, on a
        // refusal, the same error number, without repeating the expected values of the table
        // above.
        EXPECT_EQ(refusal ? refusal->errorNumber : 0, load());
    }
}

// Unlike a failed load, a failed save does not end the program: the turn ends normally and the
// next command is answered.
TEST_F(SavedGameTest, AFailedSaveIsReportedOnItsLineTheOldSaveStaysAndPlayGoesOn)
{
    saveFileHolds("the old save");
    h.memorySaves.writeFailure = FileError{ERROR_DISK_FULL, SAVE_WRITE};
    const Lines lines = h.enter("save");
    EXPECT_EQ(h.outcome, TurnOutcome::END_TURN);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Saving...");
    // 61 is the number of ERROR_DISK_FULL, set as the store's failure above.
    EXPECT_EQ(lines[1], "Error 61 at pgm-ctr: 1203");
    EXPECT_EQ(h.console.screen().fg(), 10) << "the game's colours come back";
    EXPECT_EQ(h.console.screen().bg(), 2);
    EXPECT_EQ(h.console.screen().cursorColumn(), 1);
    EXPECT_EQ(h.memorySaves.bytes, "the old save");
    // The game's usual reply to a command outside the shop shows that it still takes input after
    // the error.
    EXPECT_EQ(h.enter("list"), (Lines{"You are not in the village shop!"}));

    // With the failure lifted the same command succeeds, so the failed attempt has left nothing
    // behind that blocks a later save.
    h.memorySaves.writeFailure.reset();
    EXPECT_EQ(h.enter("save"), (Lines{"Saving...Done."})) << "once the store takes it";
    EXPECT_EQ(h.memorySaves.bytes, saveRecordText(h.state));
}

}  // namespace
}  // namespace vellumore
