// Recordings through the real binary: a game played over a pipe with --record replays with
// --replay to the very bytes it wrote, and its transcript too; a recording that cannot be
// replayed says so in a line and never hangs.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "child_process.hpp"
#include "support/case_name.hpp"

namespace vellumore::e2e {

namespace {

using testing::caseName;
using testing::PrintTo;  // failing cases are reported by name

std::string fileText(const std::string& path)
{
    std::stringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

void writeFile(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

struct Played {
    std::string output;
    std::optional<int> status;
};

Played playThrough(const std::vector<std::string>& arguments, const std::string& dir,
                   const std::string& keys)
{
    std::vector<std::string> argv{VELLUMORE_BINARY};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    ChildProcess game(argv, dir);
    game.write(keys);
    game.closeInput();
    game.readToEnd();
    const auto status = game.wait();
    return {game.output(), status};
}

struct RecordedCase {
    const char* name;
    std::string keys;
    std::string before = {};  // keys of a game played first in the same folder, not recorded
};

class Recordings : public ::testing::TestWithParam<RecordedCase> {
protected:
    TempDir played_;
    TempDir replayed_;  // a folder of its own: the replay needs no saved game, and makes none
};

TEST_P(Recordings, ReplayToTheVeryBytesOfTheRecordedGame)
{
    const RecordedCase& c = GetParam();
    if (!c.before.empty()) playThrough({}, played_.path(), c.before);
    const Played recorded =
        playThrough({"--record", "game.rec", "--transcript", "game.txt"}, played_.path(), c.keys);
    ASSERT_EQ(recorded.status, 0) << recorded.output;
    const std::string recording = played_.path() + "/game.rec";
    ASSERT_TRUE(fileText(recording).starts_with("vellumore-recording 1\n"));

    // The replay recorded in turn: a recording of the replay replays to the same bytes.
    const Played replayed = playThrough({"--replay", recording, "--speed", "0", "--plain",
                                         "--transcript", "game.txt", "--record", "again.rec"},
                                        replayed_.path(), "");
    EXPECT_EQ(replayed.status, 0);
    EXPECT_EQ(replayed.output, recorded.output);
    EXPECT_EQ(fileText(replayed_.path() + "/game.txt"), fileText(played_.path() + "/game.txt"));
    const Played again =
        playThrough({"--replay", "again.rec", "--speed", "0"}, replayed_.path(), "");
    EXPECT_EQ(again.status, 0);
    EXPECT_EQ(again.output, recorded.output);
    EXPECT_FALSE(std::filesystem::exists(replayed_.path() + "/game.sav"));
}

const std::string START = " n";  // past the title, and no saved game
const std::string QUIT = "quit\ny";

INSTANTIATE_TEST_SUITE_P(
    Games, Recordings,
    ::testing::Values(
        RecordedCase{"Walk", START + "u\ne\nlook\nget lantern\ni\nw\nd\ns\ne\nlist\n" + QUIT},
        // Straight to the hellhound: death, and a new game from the title screen.
        RecordedCase{"Death", START + "get food\nget wine\ns\ns\ns\ni\ns\n  n" + "i\n" + QUIT},
        // The game saved before is loaded: the replay gets its bytes from the recording, and
        // its own save keeps them in memory.
        RecordedCase{"SaveAndLoad", " y" + std::string("i\nw\nsave\ne\n") + QUIT,
                     START + "u\ne\nget lantern\nget dagger\nwield dagger\nsave\n" + QUIT},
        // The rolls of the fight read the real clock as the game went, so the player may win
        // or die: the input ends after the fight, which ends either game quietly (a quit
        // typed after a death would answer the load question).
        RecordedCase{"Fight", START +
                                  "get food\ndrink wine\nu\ne\nget lantern\nget dagger\nw\nd\ns\n"
                                  "get water\ne\nbuy oil\nuse lantern\nw\ns\ns\nwield dagger\n"
                                  "s\nkill hellhound\ni\n"}),
    caseName<RecordedCase>);

// After the recording, the game plays on with the keyboard; what the replay saved is loaded
// from memory, and no file is written.
TEST(Replay, PlaysOnAfterTheRecordingAndLoadsWhatItSavedFromMemory)
{
    TempDir played;
    TempDir replayed;
    playThrough({"--record", "game.rec"}, played.path(), START + "u\ne\nget lantern\nsave\n");
    std::string recording = fileText(played.path() + "/game.rec");
    ASSERT_TRUE(recording.ends_with("\nbreak 0\n")) << recording;
    // Without the break of the input's end, the recording ends where the player left it.
    recording.erase(recording.size() - std::string("break 0\n").size());
    writeFile(replayed.path() + "/game.rec", recording);

    // Down to the hellhound, death, and the saved game loaded at the next start.
    const Played replay = playThrough({"--replay", "game.rec", "--speed", "0"}, replayed.path(),
                                      "w\nd\ns\ns\ns\ns\ns\n  y");
    EXPECT_EQ(replay.status, 0) << replay.output;
    EXPECT_NE(replay.output.find("Saving...Done."), std::string::npos) << replay.output;
    EXPECT_NE(replay.output.find("Loading...Done.\nInside a Small Room"), std::string::npos)
        << replay.output;
    EXPECT_FALSE(std::filesystem::exists(replayed.path() + "/game.sav"));
}

// Once the recording is over the game is live: its save reaches game.sav, written whole as
// any game's, while the save within the recording stayed in memory; a game started after
// loads what was played on.
TEST(Replay, SavesOnceTheRecordingIsOverReachTheSavedGame)
{
    TempDir played;
    TempDir replayed;
    playThrough({"--record", "game.rec"}, played.path(), START + "u\ne\nget lantern\nsave\n");
    std::string recording = fileText(played.path() + "/game.rec");
    ASSERT_TRUE(recording.ends_with("\nbreak 0\n")) << recording;
    recording.erase(recording.size() - std::string("break 0\n").size());
    writeFile(replayed.path() + "/game.rec", recording);

    const Played replay = playThrough({"--replay", "game.rec", "--speed", "0", "--plain"},
                                      replayed.path(), "get dagger\nsave\n" + QUIT);
    EXPECT_EQ(replay.status, 0) << replay.output;
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(replayed.path()))
        files.push_back(entry.path().filename().string());
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"game.rec", "game.sav"}));

    const Played next = playThrough({}, replayed.path(), " y" + std::string("i\n") + QUIT);
    const auto loaded = next.output.find("Loading...Done.");
    ASSERT_NE(loaded, std::string::npos) << next.output;
    const std::string after = next.output.substr(loaded);
    EXPECT_NE(after.find("lantern"), std::string::npos) << after;
    EXPECT_NE(after.find("dagger"), std::string::npos) << after;
}

// The waits pass as they were recorded, divided by the speed, whatever the replay's own input
// holds: here it has ended before the replay begins, as </dev/null has it.
TEST(Replay, WaitsTheRecordedTimeDividedByTheSpeedAlsoAfterItsInputHasEnded)
{
    TempDir played;
    playThrough({"--record", "game.rec"}, played.path(), START + "look\n" + QUIT);
    std::istringstream lines(fileText(played.path() + "/game.rec"));
    double waited = 0;  // ticks
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("wait ")) waited += std::stod(line.substr(5));
    ASSERT_GT(waited, 18) << "the ending's pause of two seconds";

    constexpr double SPEED = 2;
    const auto start = std::chrono::steady_clock::now();
    const Played replay =
        playThrough({"--replay", "game.rec", "--speed", "2", "--plain"}, played.path(), "");
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(replay.status, 0) << replay.output;
    // Only a floor: a busy machine may take longer, never shorter.
    EXPECT_GE(took.count(), 0.95 * waited / SPEED / 18.2065) << replay.output;
}

// A recording of another version replays where its rules and texts are this version's.
TEST(Replay, AnotherVersionsRecordingWithTheseRulesReplays)
{
    TempDir played;
    const Played recorded = playThrough({"--record", "game.rec"}, played.path(), START + QUIT);
    std::string recording = fileText(played.path() + "/game.rec");
    const std::string game = "\ngame " VELLUMORE_VERSION " rules ";
    const auto at = recording.find(game);
    ASSERT_NE(at, std::string::npos) << recording;
    recording.replace(at, game.size(), "\ngame 0.9-older rules ");
    writeFile(played.path() + "/older.rec", recording);
    const Played replayed =
        playThrough({"--replay", "older.rec", "--speed", "0"}, played.path(), "");
    EXPECT_EQ(replayed.status, 0);
    EXPECT_EQ(replayed.output, recorded.output);
}

struct DamagedCase {
    const char* name;
    std::string recording;
    int status;
    std::string lastLine;  // what the game says last, on its error stream
    bool gameStarts = false;
};

class DamagedRecordings : public ::testing::TestWithParam<DamagedCase> {
protected:
    TempDir dir_;
};

TEST_P(DamagedRecordings, SayWhatIsWrongInALineAndNeverHang)
{
    const DamagedCase& c = GetParam();
    writeFile(dir_.path() + "/r.rec", c.recording);
    const Played replayed = playThrough({"--replay", "r.rec", "--plain"}, dir_.path(), "");
    ASSERT_TRUE(replayed.status.has_value()) << "still running";
    EXPECT_EQ(*replayed.status, c.status);
    const std::string line = "vellumore: " + c.lastLine + "\n";
    if (c.gameStarts) {
        EXPECT_TRUE(replayed.output.ends_with(line)) << replayed.output;
        EXPECT_NE(replayed.output.find("Press any key"), std::string::npos);
    } else {
        EXPECT_EQ(replayed.output, line);
    }
}

const std::string HEADER = "vellumore-recording 1\n";

INSTANTIATE_TEST_SUITE_P(
    Lines, DamagedRecordings,
    ::testing::Values(
        DamagedCase{"ForeignFirstLine", "#!/bin/sh\nkey 32\n", 2,
                    "the recording 'r.rec' is no recording: its first line is not "
                    "'vellumore-recording 1'"},
        DamagedCase{"AnotherVersion", "vellumore-recording 2\nkey 32\n", 2,
                    "the recording 'r.rec' is a recording of another version, not "
                    "'vellumore-recording 1'"},
        DamagedCase{"ALineTheFormatDoesNotAllow", HEADER + "nokey\nkey 32\nkey 1000\nkey 110\n", 2,
                    "the recording 'r.rec' is damaged: line 4 is no event of a recording"},
        DamagedCase{"AnEnormousLine", HEADER + "load " + std::string(1 << 20, 'a') + "\n", 2,
                    "the recording 'r.rec' has a line longer than a recording writes, line 2"},
        // The title waits for a key: the recording holds a roll.
        DamagedCase{"AnEventTheGameDidNotAskFor", HEADER + "roll 1000\n", 2,
                    "the recording 'r.rec': the replay went astray at line 2 of the recording: "
                    "the game asked for a key, the recording holds the clock for a roll "
                    "('roll 1000')",
                    true},
        // Another version whose rules or texts differ: refused before any game.
        DamagedCase{"OtherRules", HEADER + "game 0.9 rules 0123456789abcdef\nkey 32\n", 2,
                    "the recording 'r.rec' was made by vellumore 0.9, whose rules or texts "
                    "are not those of this vellumore " VELLUMORE_VERSION},
        // Killed as it wrote: replayed to the line before, and the game goes on with the input,
        // which has ended.
        DamagedCase{"CutMidLine", HEADER + "key 32\nkey 11", 0,
                    "the recording 'r.rec' ends in the middle of line 3, which was not replayed",
                    true},
        // As an editor elsewhere may have written it: read as if its lines ended in LF.
        DamagedCase{
            "LinesEndingInCarriageReturnAndLineFeed", "vellumore-recording 1\r\nkey 32\r\nkey 11",
            0, "the recording 'r.rec' ends in the middle of line 3, which was not replayed", true}),
    caseName<DamagedCase>);

}  // namespace

}  // namespace vellumore::e2e
