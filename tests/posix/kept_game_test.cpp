// The kept game on a real disk: where the state folder is, the file's first lines, how the
// file replaces the kept one and goes at the game's end, and what a resume refuses to open.
#include "posix/kept_game.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "posix/state_folder.hpp"
#include "recording/recording_format.hpp"
#include "support/case_name.hpp"
#include "support/scratch_directory.hpp"
#include "support/small_disk.hpp"

namespace vellumore {
namespace {

namespace fs = std::filesystem;
using testing::caseName;
using testing::directoryNames;
using testing::fileBytes;
using testing::PrintTo;
using testing::writeFileBytes;

struct StateCase {
    const char* name;
    // Null stands for a variable that is not set, "" for one set to nothing; both fall back to the
    // home folder.
    const char* xdgStateHome;
    const char* home;
    // No value means that neither variable gives an absolute path, so there is no place for a
    // state folder.
    std::optional<std::string> folder;
};

class StateFolderPaths : public ::testing::TestWithParam<StateCase> {};

TEST_P(StateFolderPaths, FollowTheXdgRules)
{
    EXPECT_EQ(stateFolderPath(GetParam().xdgStateHome, GetParam().home), GetParam().folder);
}

// A relative path counts as not set. With "state" and "/home/ann" the first is passed over and the
// home gives "/home/ann/.local/state/vellumore"; with "state" and "home" both are passed over and
// nothing is left. A trailing slash must not double: "/x/state/" and "/x/state" give the same
// folder, and "/" gives "/vellumore".
INSTANTIATE_TEST_SUITE_P(
    Kept, StateFolderPaths,
    ::testing::Values(StateCase{"XdgStateHome", "/x/state", "/home/ann", "/x/state/vellumore"},
                      StateCase{"ItsTrailingSlash", "/x/state/", "/home/ann", "/x/state/vellumore"},
                      StateCase{"TheRoot", "/", "/home/ann", "/vellumore"},
                      StateCase{"Unset", nullptr, "/home/ann", "/home/ann/.local/state/vellumore"},
                      StateCase{"Empty", "", "/home/ann", "/home/ann/.local/state/vellumore"},
                      StateCase{"NotAbsolute", "state", "/home/ann",
                                "/home/ann/.local/state/vellumore"},
                      StateCase{"NeitherSet", nullptr, nullptr, std::nullopt},
                      StateCase{"HomeNotAbsolute", "state", "home", std::nullopt}),
    caseName<StateCase>);

// The mask 07777 keeps the set-id and sticky bits beside the permissions, so a stray one fails the
// comparison too. A path that cannot be examined gives 0, which matches none of the modes expected
// here.
mode_t modeOf(const fs::path& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

class KeptGame : public ::testing::Test {
protected:
    // Throws where an ASSERT could not be used, since the function returns a value; the exception
    // fails the test that called it. With make false the folder has to be there already.
    StateFolder state(bool make = true)
    {
        auto opened = StateFolder::open((directory.path() / "state/vellumore").string(), make);
        if (auto* why = std::get_if<std::string>(&opened)) throw std::runtime_error(*why);
        return std::move(std::get<StateFolder>(opened));
    }
    fs::path kept(const std::string& folder = FOLDER) const
    {
        return directory.path() / "state/vellumore" / keptGameName(folder);
    }

    // The files of a run: each game's own, since a file removed may give its number on.
    RunFiles& files() { return runs_.emplace_back(); }

    // Serves only as a name from which the head and the file name are formed; no test here creates
    // or enters this folder.
    static constexpr const char* FOLDER = "/home/ann/games";
    static constexpr const char* SHOWN = "shown 0123456789abcdef";  // a line entered
    testing::ScratchDirectory directory;

private:
    // A deque, because emplace_back leaves references to its earlier elements valid: a game still
    // running keeps its RunFiles while a later one gets another. A vector could move them as it
    // grows.
    std::deque<RunFiles> runs_;
};

TEST_F(KeptGame, StateFolderIsMadeForThePlayerAloneAndRefusedWhereOthersMayWrite)
{
    const StateFolder made = state();
    EXPECT_EQ(modeOf(directory.path() / "state"), 0700u);
    EXPECT_EQ(modeOf(directory.path() / "state/vellumore"), 0700u);
    ::chmod((directory.path() / "state/vellumore").c_str(), 0770);
    // The folder was accepted a moment ago with mode 0700; write permission for the group alone is
    // enough to have it refused.
    auto opened = StateFolder::open((directory.path() / "state/vellumore").string(), false);
    ASSERT_TRUE(std::holds_alternative<std::string>(opened));
    EXPECT_NE(std::get<std::string>(opened).find("is not the player's own"), std::string::npos);
}

TEST_F(KeptGame, HeadNamesTheFolderWhateverItsBytes)
{
    // The second name carries a percent sign, a newline and control bytes, the third bytes above
    // 0x7f. All must come back from the head exactly as they went in.
    for (const std::string& folder : {std::string("/home/ann"), std::string("/a%b\nc\x7f d/\x01"),
                                      std::string("/caf\xc3\xa9")}) {
        const std::string text = keptGameHead(folder) + "vellumore-recording 1\n";
        // Two lines of head and one of recording make three newlines. An unescaped newline in the
        // second folder name would make a fourth and split the folder line.
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3) << text;
        const auto head = readKeptGameHead(text);
        ASSERT_TRUE(head) << text;
        EXPECT_EQ(head->folder, folder);
        // The length in the head is the offset of the first byte after it, where the recording
        // starts.
        EXPECT_EQ(text.substr(head->length), "vellumore-recording 1\n");
        // Names are formed from the exact bytes, so one more slash at the end already gives
        // another file. The name must also serve as a single path component, hence no slash in it.
        EXPECT_NE(keptGameName(folder), keptGameName(folder + "/"));
        EXPECT_EQ(keptGameName(folder).find_first_of("/\n%"), std::string::npos);
    }
    // In turn: nothing at all, a recording without a head, a head without its folder line, a
    // folder that is not absolute, an escape that is not hexadecimal, an escape cut short after
    // one digit, and a control byte that was not escaped.
    for (const char* damaged :
         {"", "vellumore-recording 1\n", "vellumore-kept-game 1\n",
          "vellumore-kept-game 1\nfolder games\n", "vellumore-kept-game 1\nfolder /a%zz\n",
          "vellumore-kept-game 1\nfolder /a%4\n", "vellumore-kept-game 1\nfolder /a\tb\n"})
        EXPECT_FALSE(readKeptGameHead(damaged)) << damaged;
}

TEST_F(KeptGame, ReplacesTheKeptOneAtTheFirstPromptAndGoesWhenTheGameEnds)
{
    const StateFolder folder = state();
    writeFileBytes(kept(), keptGameHead(FOLDER) + "vellumore-recording 1\nold\n");
    {
        KeptGameFile file(folder, FOLDER, files());
        file.writeLine("vellumore-recording 1");
        file.flush();  // at the title
        EXPECT_EQ(fileBytes(kept()), keptGameHead(FOLDER) + "vellumore-recording 1\nold\n");
        // This line makes the difference: the flush before it left the old game alone, the one
        // after it puts the new game in its place, with the lines written earlier included.
        file.writeLine(SHOWN);
        file.flush();
        EXPECT_EQ(fileBytes(kept()),
                  keptGameHead(FOLDER) + "vellumore-recording 1\n" + SHOWN + "\n");
        // Written without a flush, so it reaches the disk only through finish. With false the kept
        // game stays for a later resume, with true it is removed.
        file.writeLine("break 0");
        EXPECT_EQ(file.finish(false), "");
        EXPECT_EQ(fileBytes(kept()),
                  keptGameHead(FOLDER) + "vellumore-recording 1\n" + SHOWN + "\nbreak 0\n");
        // The kept game is the only name in the folder, so the file it was first written to is not
        // left beside it.
        EXPECT_EQ(directoryNames(kept().parent_path()), (std::vector{keptGameName(FOLDER)}));
        EXPECT_EQ(modeOf(kept()), 0600u);
    }
    KeptGameFile file(folder, FOLDER, files());
    file.writeLine(SHOWN);
    file.flush();
    EXPECT_EQ(file.finish(true), "");
    EXPECT_TRUE(directoryNames(kept().parent_path()).empty());
}

TEST_F(KeptGame, AResumedGameReplacesItOnlyOnceItsRecordingIsPlayed)
{
    const StateFolder folder = state();
    const std::string old = keptGameHead(FOLDER) + "vellumore-recording 1\nnokey\n";
    writeFileBytes(kept(), old);
    RecordingText resumed("vellumore-recording 1\nnokey\n");
    {
        KeptGameFile file(folder, FOLDER, files());
        // Until the resumed recording has been played to its end, the kept file holds more of the
        // game than the new one does, so no flush and no finish may replace it.
        file.replacesOnceAtEnd(resumed);
        file.writeLine("vellumore-recording 1");
        file.flush();
        EXPECT_EQ(fileBytes(kept()), old);
        EXPECT_EQ(file.finish(false), "");  // astray, or broken off, within the recording
        EXPECT_EQ(fileBytes(kept()), old);
        EXPECT_EQ(directoryNames(kept().parent_path()), (std::vector{keptGameName(FOLDER)}));
    }
    KeptGameFile file(folder, FOLDER, files());
    file.replacesOnceAtEnd(resumed);
    // The recording has a single entry after its first line, so one step brings it to its end;
    // from then on a flush may replace the kept game, even without a line shown.
    resumed.advance();
    file.writeLine("vellumore-recording 1");
    file.flush();
    EXPECT_EQ(fileBytes(kept()), keptGameHead(FOLDER) + "vellumore-recording 1\n");
    EXPECT_EQ(file.finish(true), "");
    EXPECT_FALSE(fs::exists(kept()));
}

// A full disk: the new file, cut short, replaces nothing, and the game hears of it at its end.
TEST_F(KeptGame, OnAFullDiskTheKeptOneStaysWhole)
{
    // Mounted where the state folder will be made, so it must come before the call to state().
    testing::SmallDisk disk(directory.path() / "state");
    if (!disk.mounted()) GTEST_SKIP() << "cannot mount a tmpfs here: " << disk.why();
    const StateFolder folder = state();
    const std::string old = keptGameHead(FOLDER) + "vellumore-recording 1\nold\n";
    writeFileBytes(kept(), old);
    ASSERT_NO_FATAL_FAILURE(testing::fillUp(directory.path() / "state/filler"));
    KeptGameFile file(folder, FOLDER, files());
    // Long enough that the new file needs room the filled disk cannot give. The failure is not
    // raised by the flush; finish hands it back as text.
    file.writeLine(std::string(8192, 'x'));
    file.writeLine(SHOWN);
    file.flush();
    const std::string said = file.finish(false);
    EXPECT_NE(said.find("the game was not kept: '" + kept().string() + "' could not be written"),
              std::string::npos)
        << said;
    EXPECT_EQ(fileBytes(kept()), old);
    EXPECT_EQ(directoryNames(kept().parent_path()), (std::vector{keptGameName(FOLDER)}));
}

TEST_F(KeptGame, EndingLeavesTheGameStartedSinceInTheSameFolder)
{
    const StateFolder folder = state();
    KeptGameFile first(folder, FOLDER, files());
    first.writeLine(SHOWN);
    first.flush();
    // Both games use the same file name, so the flush of the second puts its file where that of
    // the first was. The first game's finish(true) must then see that the file is no longer its
    // own and leave it.
    KeptGameFile second(folder, FOLDER, files());
    second.writeLine(SHOWN);
    second.flush();
    second.writeLine("break 0");
    EXPECT_EQ(first.finish(true), "");
    EXPECT_EQ(second.finish(false), "");
    EXPECT_EQ(fileBytes(kept()), keptGameHead(FOLDER) + SHOWN + "\nbreak 0\n");
}

TEST_F(KeptGame, AnotherFoldersGameOfTheSameNameStays)
{
    const StateFolder folder = state();
    // The file has the name formed for FOLDER, but its head names another folder, as when two
    // folders' names come out alike. The head decides: a new game refuses to start over it, and a
    // resume finds nothing kept.
    const std::string other = keptGameHead("/elsewhere") + "vellumore-recording 1\n";
    writeFileBytes(kept(), other);
    EXPECT_THROW(KeptGameFile(folder, FOLDER, files()), std::runtime_error);
    EXPECT_EQ(fileBytes(kept()), other);
    EXPECT_TRUE(std::holds_alternative<NothingKept>(openKeptGame(folder, FOLDER, files())));
}

TEST_F(KeptGame, AResumeReadsThePlayersPlainFileAloneAndTheRecordingInIt)
{
    const StateFolder folder = state();
    EXPECT_TRUE(std::holds_alternative<NothingKept>(openKeptGame(folder, FOLDER, files())));

    writeFileBytes(kept(), keptGameHead(FOLDER) + "vellumore-recording 1\nnokey\n");
    auto opened = openKeptGame(folder, FOLDER, files());
    auto* source = std::get_if<std::unique_ptr<RecordingSource>>(&opened);
    ASSERT_TRUE(source);
    // Zero-filled, so that the bytes read end in a null and can be compared as a string.
    char text[64] = {};
    // 22 bytes of "vellumore-recording 1" with its newline and 6 of "nokey" with its own. Offset 0
    // is the start of the recording, and neither read nor size counts the head.
    EXPECT_EQ((*source)->read(0, text, sizeof text), 28u);
    EXPECT_EQ(std::string(text), "vellumore-recording 1\nnokey\n");
    EXPECT_EQ((*source)->size(), 28u);

    // A link, planted or not, is not followed; a FIFO is not waited on.
    const fs::path planted = directory.path() / "planted";
    // The contents would be accepted in a plain file, so the refusal can only come from the link.
    writeFileBytes(planted, keptGameHead(FOLDER) + "vellumore-recording 1\n");
    fs::remove(kept());
    fs::create_symlink(planted, kept());
    auto linked = openKeptGame(folder, FOLDER, files());
    ASSERT_TRUE(std::holds_alternative<std::string>(linked));
    EXPECT_NE(std::get<std::string>(linked).find(kept().string()), std::string::npos);
    EXPECT_TRUE(fs::is_symlink(kept()));
    fs::remove(kept());
    // Opening a FIFO for reading normally blocks until a writer comes, and none ever does here; an
    // open that waited would hang the test.
    ASSERT_EQ(::mkfifo(kept().c_str(), 0600), 0);
    EXPECT_TRUE(std::holds_alternative<std::string>(openKeptGame(folder, FOLDER, files())));
}

}  // namespace
}  // namespace vellumore
