// The real binary's command line: what it prints where, and its exit status.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "child_process.hpp"
#include "support/case_name.hpp"
#include "tmux_pane.hpp"

namespace vellumore::e2e {

namespace {

using testing::caseName;
using testing::PrintTo;  // failing cases are reported by name

// Ends the messages about a wrong use of the options. Messages about a file that cannot be opened
// or must not be used go without it, since the help would not explain them.
const std::string TRY_HELP = " (try 'vellumore --help')\n";

// One command line and all it should leave to be seen. Braces fill the fields in order, so a case
// that wants only a link has to give nullptr for the fifo first; cases that need neither leave
// both out.
struct CommandLineCase {
    const char* name;
    std::vector<std::string> arguments;
    int status;
    const char* out;             // the start of standard output
    std::string err;             // standard error, whole
    const char* fifo = nullptr;  // a FIFO by this name, with no reader, made before the run
    const char* link = nullptr;  // a link by this name to "game.sav", which is not there
};

// googletest builds the fixture anew for each case, so each runs in an empty directory of its own
// and the check for leftover files cannot trip over those of another case.
class CommandLines : public ::testing::TestWithParam<CommandLineCase> {
protected:
    TempDir dir_;
};

TEST_P(CommandLines, PrintWhatTheyAskForOrOneLineOfWhatWasWrong)
{
    const CommandLineCase& c = GetParam();
    // Made before the game starts, because the case depends on it being there. Without a reader, a
    // plain open for writing would wait for one; an open that does not block fails at once with
    // "No such device or address", the text the cases expect.
    if (c.fifo) {
        ASSERT_EQ(mkfifo((dir_.path() + "/" + c.fifo).c_str(), 0600), 0);
    }
    // The target is a relative name, so it leads to game.sav in the link's own directory. As that
    // file does not exist yet, the game has to find out where the link points; there is no file to
    // compare with.
    if (c.link) {
        ASSERT_EQ(symlink("game.sav", (dir_.path() + "/" + c.link).c_str()), 0);
    }
    // Standard error into a file of its own, the game's input empty: a line that wrongly
    // started the game would show its title and end.
    std::vector<std::string> argv{"/bin/sh", "-c", "exec \"$0\" \"$@\" 2>stderr.txt </dev/null",
                                  VELLUMORE_BINARY};
    // After -c and its script, sh takes the next word as $0, here the game, and the rest as "$@".
    // The quotes pass each argument on unchanged, which the speed " 2" with its blank relies on.
    // Through exec the game replaces the shell, so the status read below is its own.
    argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
    ChildProcess run(argv, dir_.path());
    // Output is read until the game closes it, and only then is the status asked for. Both calls
    // have a time limit: a game still running after it gives no status, which equals no expected
    // number, so the case fails instead of hanging.
    run.readToEnd();
    EXPECT_EQ(run.wait(), c.status);
    EXPECT_TRUE(run.output().starts_with(c.out)) << run.output();
    // Every text starts with the empty one, so the check above would pass on any output; a case
    // that expects none needs this comparison.
    if (std::string(c.out).empty()) {
        EXPECT_EQ(run.output(), "");
    }
    std::stringstream err;
    // Copies the file as it is, line ends included, since the comparison is with the whole text.
    // From an empty file nothing is copied, which sets the stream's fail bit, but str() still
    // gives "" as the help and version cases expect.
    err << std::ifstream(dir_.path() + "/stderr.txt").rdbuf();
    EXPECT_EQ(err.str(), c.err);
    // Nothing is left behind but what the test made: no transcript, no saved game.
    for (const auto& entry : std::filesystem::directory_iterator(dir_.path())) {
        // The iterator lists a link under its own name even when its target is missing. Had the
        // game opened the file through the link, game.sav would turn up as a further entry and
        // fail here.
        const auto name = entry.path().filename();
        if ((!c.fifo || name != c.fifo) && (!c.link || name != c.link)) {
            EXPECT_EQ(name, "stderr.txt");
        }
    }
}

// Just the first line of the help: the cases compare the start of the output, so the text below it
// may change without touching them.
const char* const USAGE =
    "Usage: vellumore [--plain] [--transcript FILE] [--record FILE] [--no-keep]\n";
// The cases hold only a pointer into this string, so it has to outlive them; as a constant of the
// file it lasts for the whole run.
const std::string VERSION = std::string("vellumore ") + VELLUMORE_VERSION + "\n";

// Status 0 goes with text on standard output and an empty standard error, status 2 with the
// reverse. --help wins over the stray word "north" beside it, which alone is refused; after "--"
// the same --help is no option any more but an unexpected argument. File names appear in the
// messages as they were typed, "./game.sav" with its "./", though the check sees through the
// spelling and through links.
INSTANTIATE_TEST_SUITE_P(
    Lines, CommandLines,
    ::testing::Values(
        CommandLineCase{"Help", {"--help"}, 0, USAGE, ""},
        CommandLineCase{"ShortHelp", {"-h"}, 0, USAGE, ""},
        CommandLineCase{"HelpAmongOthers", {"--plain", "--help", "north"}, 0, USAGE, ""},
        CommandLineCase{"Version", {"--version"}, 0, VERSION.c_str(), ""},
        CommandLineCase{"ShortVersion", {"-V"}, 0, VERSION.c_str(), ""},
        CommandLineCase{
            "UnknownOption", {"--bogus"}, 2, "", "vellumore: unknown option '--bogus'" + TRY_HELP},
        CommandLineCase{
            "UnknownShortOption", {"-x"}, 2, "", "vellumore: unknown option '-x'" + TRY_HELP},
        CommandLineCase{
            "StrayWord", {"north"}, 2, "", "vellumore: unexpected argument 'north'" + TRY_HELP},
        CommandLineCase{"StrayWordAfterOptions",
                        {"--plain", "--", "--help"},
                        2,
                        "",
                        "vellumore: unexpected argument '--help'" + TRY_HELP},
        CommandLineCase{
            "ResumeAndReplay",
            {"--resume", "--replay", "r.txt"},
            2,
            "",
            "vellumore: options '--resume' and '--replay' do not go together" + TRY_HELP},
        CommandLineCase{"ValueForAnOptionWithout",
                        {"--plain=yes"},
                        2,
                        "",
                        "vellumore: option '--plain' takes no value" + TRY_HELP},
        CommandLineCase{"TranscriptWithoutAFile",
                        {"--transcript"},
                        2,
                        "",
                        "vellumore: option '--transcript' needs a file name" + TRY_HELP},
        CommandLineCase{"TranscriptInAMissingFolder",
                        {"--transcript", "no/such/t.txt"},
                        2,
                        "",
                        "vellumore: cannot open the transcript 'no/such/t.txt': "
                        "No such file or directory\n"},
        CommandLineCase{"TranscriptIntoAFolder",
                        {"--transcript=."},
                        2,
                        "",
                        "vellumore: cannot open the transcript '.': Is a directory\n"},
        CommandLineCase{"TranscriptIntoTheSavedGame",
                        {"--plain", "--transcript", "./game.sav"},
                        2,
                        "",
                        "vellumore: the transcript './game.sav' is the saved game, which only "
                        "save writes\n"},
        CommandLineCase{"TranscriptThroughALinkToTheSavedGameToBe",
                        {"--plain", "--transcript", "walk.txt"},
                        2,
                        "",
                        "vellumore: the transcript 'walk.txt' is the saved game, which only "
                        "save writes\n",
                        nullptr,
                        "walk.txt"},
        // Refused at once, not waited on before the game starts.
        CommandLineCase{"TranscriptIntoAFifoNobodyReads",
                        {"--plain", "--transcript", "fifo"},
                        2,
                        "",
                        "vellumore: cannot open the transcript 'fifo': No such device or address\n",
                        "fifo"},
        // The recording is opened with the transcript's checks.
        CommandLineCase{"RecordingInAMissingFolder",
                        {"--record", "no/such/r.txt"},
                        2,
                        "",
                        "vellumore: cannot open the recording 'no/such/r.txt': "
                        "No such file or directory\n"},
        CommandLineCase{"RecordingIntoTheSavedGame",
                        {"--plain", "--record=game.sav"},
                        2,
                        "",
                        "vellumore: the recording 'game.sav' is the saved game, which only "
                        "save writes\n"},
        CommandLineCase{"RecordingThroughALinkToTheSavedGameToBe",
                        {"--plain", "--record", "r.txt"},
                        2,
                        "",
                        "vellumore: the recording 'r.txt' is the saved game, which only "
                        "save writes\n",
                        nullptr,
                        "r.txt"},
        CommandLineCase{"RecordingIntoAFifoNobodyReads",
                        {"--plain", "--record", "fifo"},
                        2,
                        "",
                        "vellumore: cannot open the recording 'fifo': No such device or address\n",
                        "fifo"},
        CommandLineCase{"ReplayOfNoFile",
                        {"--plain", "--replay", "missing.txt"},
                        2,
                        "",
                        "vellumore: cannot open the recording 'missing.txt': No such file or "
                        "directory\n"},
        CommandLineCase{"ReplayOfAFifo",
                        {"--plain", "--replay", "fifo"},
                        2,
                        "",
                        "vellumore: the recording 'fifo' is no plain file\n",
                        "fifo"},
        CommandLineCase{"SpeedWithoutAReplay",
                        {"--speed", "2"},
                        2,
                        "",
                        "vellumore: option '--speed' goes with '--replay'" + TRY_HELP},
        CommandLineCase{
            "SpeedOfNoNumber",
            {"--replay", "r.txt", "--speed=fast"},
            2,
            "",
            "vellumore: option '--speed' needs a number of 0 or more, not 'fast'" + TRY_HELP},
        CommandLineCase{
            "NegativeSpeed",
            {"--replay", "r.txt", "--speed", "-1"},
            2,
            "",
            "vellumore: option '--speed' needs a number of 0 or more, not '-1'" + TRY_HELP},
        // strtod would pass over a blank in front; none is taken anywhere.
        CommandLineCase{
            "SpeedWithABlankInFront",
            {"--replay", "r.txt", "--speed", " 2"},
            2,
            "",
            "vellumore: option '--speed' needs a number of 0 or more, not ' 2'" + TRY_HELP},
        CommandLineCase{
            "SpeedWithATabInFront",
            {"--replay", "r.txt", "--speed=\t2"},
            2,
            "",
            "vellumore: option '--speed' needs a number of 0 or more, not '\t2'" + TRY_HELP},
        CommandLineCase{"SpeedWithoutANumber",
                        {"--replay", "r.txt", "--speed"},
                        2,
                        "",
                        "vellumore: option '--speed' needs a number" + TRY_HELP}),
    caseName<CommandLineCase>);

TEST(CommandLine, HelpNamesEveryOptionTheFileAndTheExitStatuses)
{
    // A failed run gives an empty text, so the search for the first part already reports it.
    const std::string help = runToEnd({VELLUMORE_BINARY, "--help"});
    // The statuses are looked for with two blanks on either side, as they stand in a table, so
    // that a digit elsewhere in the help does not count.
    for (const char* part :
         {"-h, --help", "-V, --version", "--plain", "--transcript FILE", "--record FILE",
          "--replay FILE", "--speed N", "--resume", "--no-keep", "VELLUMORE_NO_KEEP",
          "$XDG_STATE_HOME/vellumore/", "~/.local/state/vellumore/", "game.sav",
          "Exit status:", "  0  ", "  1  ", "  2  "})
        EXPECT_NE(help.find(part), std::string::npos) << part << "\n" << help;
    // 79 characters leave the last column of an 80-column terminal free, so no line of the help
    // wraps there.
    for (const auto& line : splitLines(help)) EXPECT_LE(line.size(), 79u) << line;
}

}  // namespace

}  // namespace vellumore::e2e
