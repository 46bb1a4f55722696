// The real binary saving onto a full disk: the old save stays whole and the game goes on.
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

// The shell's file-size limit at 0: the write is refused as by a full disk, not with a signal
// that kills the game.
TEST(FileSizeLimit, ASaveOverTheLimitIsReportedAndTheGameGoesOn)
{
    TempDir dir;
    expectSaveRefusedAndPlayGoesOn(dir.path(), " ns\nsave\nlook\n", "By a large Fountain",
                                   {"sh", "-c", "ulimit -f 0; exec \"$0\"", VELLUMORE_BINARY});
    EXPECT_TRUE(std::filesystem::is_empty(dir.path())) << "no file is left behind";
}

}  // namespace

}  // namespace vellumore::e2e
