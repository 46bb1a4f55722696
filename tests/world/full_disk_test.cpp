// A save on a real disk that is full: a small tmpfs with an old save on it, filled to the brim.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "support/game_harness.hpp"
#include "support/scratch_directory.hpp"
#include "world/save_record.hpp"
#include "world/save_file.hpp"

namespace vellumore {
namespace {

using testing::fileBytes;
using testing::GameHarness;
using testing::Lines;

// A 64 KiB tmpfs mounted in the scratch directory and made the working directory.
class SmallDisk {
public:
    // Needs the scratch directory as the working directory, since the names are relative. If the
    // mount is refused the working directory stays put and why() holds the reason.
    SmallDisk()
    {
        std::filesystem::create_directory("disk");
        mounted_ = ::mount("tmpfs", "disk", "tmpfs", 0, "size=64k") == 0;
        // Read at once, before another call can change errno.
        if (!mounted_) why_ = std::strerror(errno);
        if (mounted_) std::filesystem::current_path("disk");
    }
    ~SmallDisk()
    {
        if (!mounted_) return;
        // A destructor must not throw, so an error is dropped. Stepping out comes first, because
        // "disk" is a name relative to the parent directory.
        std::error_code ignored;
        std::filesystem::current_path("..", ignored);
        ::umount2("disk", MNT_DETACH);
    }
    // A copy would unmount the same disk a second time.
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    const std::string& why() const { return why_; }

private:
    bool mounted_ = false;
    std::string why_;
};

// Writes a file until the disk refuses another byte.
void fillUp(const char* name)
{
    const int fd = ::open(name, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    const std::string block(4096, 'x');
    // A short write still counts as progress, so the loop goes on until not one more byte fits.
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    // Kept before close, which may set errno itself.
    const int err = errno;
    ::close(fd);
    ASSERT_EQ(err, ENOSPC);
}

TEST(FullDiskTest, TheOldSaveStaysWholeAndTheGameGoesOn)
{
    testing::ScratchDirectory scratch;
    // Declared after scratch and so destroyed before it: the disk is unmounted while its parent
    // directory still exists.
    SmallDisk disk;
    if (!disk.mounted()) GTEST_SKIP() << "cannot mount a tmpfs here: " << disk.why();

    GameHarness h;
    h.state.gold = 4321;
    ASSERT_EQ(h.enter("save"), (Lines{"Saving...Done."}));
    const std::string oldSave = fileBytes(SAVE_FILE_NAME);
    fillUp("filler");

    // A different amount from the saved 4321, so a new save written over the old one would show in
    // the bytes.
    h.state.gold = 1;
    const Lines lines = h.enter("save");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Saving...");
    EXPECT_TRUE(lines[1].starts_with("Error 61 at pgm-ctr: ")) << lines[1];
    EXPECT_EQ(h.outcome, TurnOutcome::END_TURN);
    EXPECT_EQ(fileBytes(SAVE_FILE_NAME), oldSave);
    // No half-written temporary file may stay behind either.
    EXPECT_EQ(testing::directoryNames("."), (std::vector<std::string>{"filler", "game.sav"}));
    EXPECT_EQ(h.enter("list"), (Lines{"You are not in the village shop!"}));

    // With the space free again the same game saves normally, now with 1 gold.
    std::filesystem::remove("filler");
    EXPECT_EQ(h.enter("save"), (Lines{"Saving...Done."}));
    EXPECT_EQ(fileBytes(SAVE_FILE_NAME), saveRecordText(h.state));
}

}  // namespace
}  // namespace vellumore
