// The real binary saving, or keeping its transcript, where nothing more can be written: the
// old save stays whole, the player hears of the transcript once, and the game goes on.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "child_process.hpp"
#include "support/small_disk.hpp"

namespace vellumore::e2e {

namespace {

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Plays the keys in `folder` to the end of their input: the save among them fails with error
// 61, and the look after it still shows `room`, as play goes on.
void expectSaveRefusedAndPlayGoesOn(const std::string& folder, const std::string& keys,
                                    const std::string& room, std::vector<std::string> command)
{
    ChildProcess game(std::move(command), folder);
    game.write(keys);
    game.closeInput();
    game.readToEnd();
    EXPECT_EQ(game.wait(), 0);
    const std::string& output = game.output();
    const auto saving = output.find(">save\nSaving...\nError 61 at pgm-ctr:");
    ASSERT_NE(saving, std::string::npos) << output;
    EXPECT_NE(output.find(">look\n" + room, saving), std::string::npos) << output;
}

// Plays a few looks with a transcript that cannot be written, to the end of their input:
// every look is answered, and after the game's last line the error stream says once what
// became of the transcript (`note`; nothing when it is empty). `script` is a shell command
// in which "$0" is the game.
void expectTranscriptCutShortAndPlayGoesOn(const std::string& folder, const std::string& script,
                                           const std::string& note)
{
    ChildProcess game({"sh", "-c", script, VELLUMORE_BINARY}, folder);
    game.write(" nlook\nlook\nlook\n");
    game.closeInput();
    game.readToEnd();
    EXPECT_EQ(game.wait(), 0);
    const std::string& output = game.output();
    std::size_t looks = 0;
    for (auto at = output.find(">look\nInside a Small Tavern"); at != std::string::npos;
         at = output.find(">look\nInside a Small Tavern", at + 1))
        ++looks;
    EXPECT_EQ(looks, 3u) << output;
    const std::string line =
        note.empty() ? "" : "vellumore: the transcript " + note + "; the game went on without it\n";
    EXPECT_TRUE(output.ends_with(">\n" + line)) << output;
    EXPECT_EQ(output.find("vellumore:"),
              note.empty() ? std::string::npos : output.size() - line.size())
        << output;
}

// A small disk in a fresh directory, unmounted again afterwards.
class FullDisk : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!disk_.mounted()) GTEST_SKIP() << "cannot mount a small disk here: " << disk_.why();
    }

    TempDir dir_;
    vellumore::testing::SmallDisk disk_{dir_.path() + "/disk"};
};

TEST_F(FullDisk, ASaveLeavesTheOldFileWholeAndTheGameGoesOn)
{
    const std::string disk = disk_.path().string();
    // A game saved in room 5 lies on the disk before it fills up.
    {
        ChildProcess game({VELLUMORE_BINARY}, disk);
        game.write(" ns\nsave\n");
        game.closeInput();
        game.readToEnd();
        ASSERT_EQ(game.wait(), 0) << game.output();
    }
    const std::string before = readFile(disk + "/game.sav");
    ASSERT_FALSE(before.empty());
    ASSERT_NO_FATAL_FAILURE(vellumore::testing::fillUp(disk + "/filler"));

    expectSaveRefusedAndPlayGoesOn(disk, " ns\ne\nsave\nlook\n", "In the Village Shop",
                                   {VELLUMORE_BINARY});
    EXPECT_EQ(readFile(disk + "/game.sav"), before) << "the old save is whole";
}

TEST_F(FullDisk, CutsTheTranscriptShortAndTheGameGoesOn)
{
    const std::string disk = disk_.path().string();
    ASSERT_NO_FATAL_FAILURE(vellumore::testing::fillUp(disk + "/filler"));
    expectTranscriptCutShortAndPlayGoesOn(disk, R"(exec "$0" --transcript walk.txt)",
                                          "'walk.txt' stopped short: No space left on device");
}

TEST(FullDevice, CutsTheTranscriptShortAndTheGameGoesOn)
{
    TempDir dir;
    expectTranscriptCutShortAndPlayGoesOn(dir.path(), R"(exec "$0" --transcript /dev/full)",
                                          "'/dev/full' stopped short: No space left on device");
}

// The shell's file-size limit at 0: the write is refused as by a full disk, not with a signal
// that kills the game.
TEST(FileSizeLimit, ASaveOverTheLimitIsReportedAndTheGameGoesOn)
{
    TempDir dir;
    expectSaveRefusedAndPlayGoesOn(dir.path(), " ns\nsave\nlook\n", "By a large Fountain",
                                   {"sh", "-c", "ulimit -f 0; exec \"$0\"", VELLUMORE_BINARY});
    EXPECT_TRUE(std::filesystem::is_empty(dir.path())) << "no file is left behind";
}

// Everything but the last line, the prompt the game ends at, fits under the limit.
TEST(FileSizeLimit, CutsTheTranscriptShortAtItsLastLineToo)
{
    TempDir dir;
    expectTranscriptCutShortAndPlayGoesOn(dir.path(), R"(exec "$0" --transcript whole.txt)", "");
    const auto whole = std::filesystem::file_size(dir.path() + "/whole.txt");
    ASSERT_TRUE(readFile(dir.path() + "/whole.txt").ends_with("\n>\n"));
    expectTranscriptCutShortAndPlayGoesOn(
        dir.path(),
        "exec prlimit --fsize=" + std::to_string(whole - 2) + " \"$0\" --transcript walk.txt",
        "'walk.txt' stopped short: File too large");
    EXPECT_EQ(std::filesystem::file_size(dir.path() + "/walk.txt"), whole - 2);
}

TEST(FileSizeLimit, CutsTheTranscriptShortAndTheGameGoesOn)
{
    TempDir dir;
    expectTranscriptCutShortAndPlayGoesOn(dir.path(),
                                          R"(ulimit -f 0; exec "$0" --transcript walk.txt)",
                                          "'walk.txt' stopped short: File too large");
}

}  // namespace

}  // namespace vellumore::e2e
