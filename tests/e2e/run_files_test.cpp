// The files of one run (the recording replayed, the recording made, the transcript, the saved
// game, its input and output) are told apart by the file, not by its name: two that are one file
// are refused in a line before the game starts, and neither is changed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "child_process.hpp"
#include "support/case_name.hpp"

namespace vellumore::e2e {

namespace {

using testing::caseName;
using testing::PrintTo;  // failing cases are reported by name

using Files = std::map<std::string, std::string>;  // name: its bytes

const std::string RECORDING = "vellumore-recording 1\nkey 32\nkey 110\n";

struct ClashCase {
    const char* name;
    Files files;                                                 // made before the run
    std::vector<std::pair<const char*, const char*>> symlinks;   // name, where it leads
    std::vector<std::pair<const char*, const char*>> hardLinks;  // name, the file it names too
    std::vector<std::string> arguments;
    std::string err;                  // the one line on the error stream
    const char* input = "/dev/null";  // where the game's keys come from
    const char* output = nullptr;     // a file the game's lines are added to; else a pipe
};

class Clashes : public ::testing::TestWithParam<ClashCase> {
protected:
    TempDir dir_;
};

Files filesIn(const std::string& dir)
{
    Files files;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.is_symlink() || entry.path().filename() == "stderr.txt") continue;
        std::stringstream bytes;
        bytes << std::ifstream(entry.path(), std::ios::binary).rdbuf();
        files[entry.path().filename()] = bytes.str();
    }
    return files;
}

TEST_P(Clashes, AreRefusedInALineBeforeTheGameAndChangeNothing)
{
    const ClashCase& c = GetParam();
    for (const auto& [name, bytes] : c.files)
        std::ofstream(dir_.path() + "/" + name, std::ios::binary) << bytes;
    for (const auto& [name, to] : c.symlinks)
        ASSERT_EQ(::symlink(to, (dir_.path() + "/" + name).c_str()), 0);
    for (const auto& [name, to] : c.hardLinks)
        ASSERT_EQ(::link((dir_.path() + "/" + to).c_str(), (dir_.path() + "/" + name).c_str()), 0);
    std::string shell = "exec \"$0\" \"$@\" 2>stderr.txt <" + std::string(c.input);
    if (c.output != nullptr) shell += " >>" + std::string(c.output);
    std::vector<std::string> argv{"/bin/sh", "-c", shell, VELLUMORE_BINARY, "--plain"};
    argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
    ChildProcess run(argv, dir_.path());
    run.readToEnd();
    EXPECT_EQ(run.wait(), 2);
    EXPECT_EQ(run.output(), "") << "the game never started";
    std::stringstream err;
    err << std::ifstream(dir_.path() + "/stderr.txt").rdbuf();
    EXPECT_EQ(err.str(), "vellumore: " + c.err + "\n");
    Files expected = c.files;
    for (const auto& [name, to] : c.hardLinks) expected[name] = expected[to];
    EXPECT_EQ(filesIn(dir_.path()), expected) << "every file as it was, none made";
}

INSTANTIATE_TEST_SUITE_P(
    Runs, Clashes,
    ::testing::Values(
        // Neither is there yet: the transcript makes the file, which goes again.
        ClashCase{"RecordingAndTranscriptOneNewFile",
                  {},
                  {},
                  {},
                  {"--transcript", "x", "--record", "x"},
                  "the transcript 'x' and the recording 'x' are the same file"},
        ClashCase{"RecordingAndTranscriptThroughALink",
                  {{"walk.txt", "an earlier game\n"}},
                  {{"walk.rec", "walk.txt"}},
                  {},
                  {"--transcript", "walk.txt", "--record", "walk.rec"},
                  "the transcript 'walk.txt' and the recording 'walk.rec' are the same file"},
        ClashCase{"RecordingAndTranscriptOneFileOfTwoNames",
                  {{"walk.txt", "an earlier game\n"}},
                  {},
                  {{"second.txt", "walk.txt"}},
                  {"--record", "second.txt", "--transcript", "walk.txt"},
                  "the transcript 'walk.txt' and the recording 'second.txt' are the same file"},
        ClashCase{"ReplayAndTranscript",
                  {{"r.rec", RECORDING}},
                  {},
                  {},
                  {"--replay", "r.rec", "--transcript", "./r.rec"},
                  "the recording to replay 'r.rec' and the transcript './r.rec' are the same "
                  "file"},
        // Written beside and renamed at the end it could be; refused, it keeps the replay whole.
        ClashCase{"ReplayAndRecording",
                  {{"r.rec", RECORDING}},
                  {},
                  {},
                  {"--replay", "r.rec", "--record", "r.rec"},
                  "the recording to replay 'r.rec' and the recording 'r.rec' are the same file"},
        ClashCase{"ReplayAndRecordingThroughALink",
                  {{"r.rec", RECORDING}},
                  {{"again.rec", "r.rec"}},
                  {},
                  {"--record", "again.rec", "--replay", "r.rec"},
                  "the recording to replay 'r.rec' and the recording 'again.rec' are the same "
                  "file"},
        // A save after the replay would write into the recording.
        ClashCase{"ReplayOfTheSavedGame",
                  {{"r.rec", RECORDING}},
                  {{"game.sav", "r.rec"}},
                  {},
                  {"--replay", "r.rec"},
                  "the recording to replay 'r.rec' is the saved game"},
        ClashCase{"TranscriptAsASecondNameOfTheSavedGame",
                  {{"game.sav", "saved"}},
                  {},
                  {{"t.txt", "game.sav"}},
                  {"--transcript", "t.txt"},
                  "the transcript 't.txt' is the saved game, which only save writes"},
        // The keys of a script, or the game's lines, in a file of the run: a recording made
        // there would empty the script before a key of it was read, or mix into the lines.
        ClashCase{"RecordingOfTheScriptItPlays",
                  {{"walk.txt", " n\nlook\n"}},
                  {},
                  {},
                  {"--record", "walk.txt"},
                  "the game's input and the recording 'walk.txt' are the same file",
                  "walk.txt"},
        ClashCase{"TranscriptWhereTheLinesGo",
                  {{"out.txt", "an earlier game\n"}},
                  {{"t.txt", "out.txt"}},
                  {},
                  {"--transcript", "t.txt"},
                  "the game's output and the transcript 't.txt' are the same file",
                  "/dev/null",
                  "out.txt"},
        ClashCase{"ReplayWhereTheLinesGo",
                  {{"r.rec", RECORDING}},
                  {},
                  {},
                  {"--replay", "r.rec", "--speed", "0"},
                  "the game's output and the recording to replay 'r.rec' are the same file",
                  "/dev/null",
                  "r.rec"}),
    caseName<ClashCase>);

// A device is no file of the run's own: the transcript and the recording may both be thrown away.
TEST(RunFiles, NullTakesTheTranscriptAndTheRecordingAlike)
{
    TempDir dir;
    ChildProcess run(
        {VELLUMORE_BINARY, "--plain", "--transcript", "/dev/null", "--record", "/dev/null"},
        dir.path());
    run.closeInput();
    run.readToEnd();
    EXPECT_EQ(run.wait(), 0);
    EXPECT_NE(run.output().find("Press any key"), std::string::npos) << run.output();
}

}  // namespace

}  // namespace vellumore::e2e
