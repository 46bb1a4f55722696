// The real binary saving onto a full disk: the old save stays whole and the game goes on.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "child_process.hpp"

namespace vellumore::e2e {

namespace {

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A 64 KiB tmpfs in a fresh directory, unmounted again afterwards.
class FullDisk : public ::testing::Test {
protected:
    void SetUp() override
    {
        disk_ = dir_.path() + "/disk";
        ASSERT_EQ(::mkdir(disk_.c_str(), 0755), 0);
        if (::mount("tmpfs", disk_.c_str(), "tmpfs", 0, "size=64k") != 0)
            GTEST_SKIP() << "cannot mount a small disk here: " << std::strerror(errno);
        mounted_ = true;
    }
    void TearDown() override
    {
        if (mounted_) ::umount2(disk_.c_str(), MNT_DETACH);
    }

    // Writes a file until the disk refuses another byte.
    void fillUp() const
    {
        const int fd = ::open((disk_ + "/filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0);
        const std::string block(512, 'x');
        while (::write(fd, block.data(), block.size()) > 0) {
        }
        ::close(fd);
    }

    TempDir dir_;
    std::string disk_;
    bool mounted_ = false;
};

TEST_F(FullDisk, ASaveLeavesTheOldFileWholeAndTheGameGoesOn)
{
    // A game saved in room 5 lies on the disk before it fills up.
    {
        ChildProcess game({VELLUMORE_BINARY}, disk_);
        game.write(" ns\nsave\n");
        game.closeInput();
        game.readToEnd();
        ASSERT_EQ(game.wait(), 0) << game.output();
    }
    const std::string before = readFile(disk_ + "/game.sav");
    ASSERT_FALSE(before.empty());
    fillUp();

    ChildProcess game({VELLUMORE_BINARY}, disk_);
    game.write(" ns\ne\nsave\nlook\n");
    game.closeInput();
    game.readToEnd();
    EXPECT_EQ(game.wait(), 0);
    const std::string& output = game.output();
    const auto saving = output.find(">save\nSaving...\nError 61 at pgm-ctr:");
    ASSERT_NE(saving, std::string::npos) << output;
    EXPECT_NE(output.find(">look\nIn the Village Shop", saving), std::string::npos) << output;
    EXPECT_EQ(readFile(disk_ + "/game.sav"), before) << "the old save is whole";
}

// The shell's file-size limit at 0: the write is refused as by a full disk, not with a signal
// that kills the game.
TEST(FileSizeLimit, ASaveOverTheLimitIsReportedAndTheGameGoesOn)
{
    TempDir dir;
    ChildProcess game({"sh", "-c", "ulimit -f 0; exec \"$0\"", VELLUMORE_BINARY}, dir.path());
    game.write(" ns\nsave\nlook\n");
    game.closeInput();
    game.readToEnd();
    EXPECT_EQ(game.wait(), 0);
    const std::string& output = game.output();
    const auto saving = output.find(">save\nSaving...\nError 61 at pgm-ctr:");
    ASSERT_NE(saving, std::string::npos) << output;
    EXPECT_NE(output.find(">look\nBy a large Fountain", saving), std::string::npos) << output;
    EXPECT_TRUE(std::filesystem::is_empty(dir.path())) << "no file is left behind";
}

}  // namespace

}  // namespace vellumore::e2e
