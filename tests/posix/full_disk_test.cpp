// A save on a real disk that is full: a small tmpfs with an old save on it, filled to the brim.
#include <gtest/gtest.h>

#include <filesystem>

#include "posix/posix_save_store.hpp"
#include "support/game_harness.hpp"
#include "support/scratch_directory.hpp"
#include "support/small_disk.hpp"
#include "world/save_file.hpp"
#include "world/save_record.hpp"

namespace vellumore {
namespace {

using testing::fileBytes;
using testing::GameHarness;
using testing::Lines;

TEST(FullDiskTest, TheOldSaveStaysWholeAndTheGameGoesOn)
{
    testing::ScratchDirectory scratch;
    testing::SmallDisk disk("disk");
    if (!disk.mounted()) GTEST_SKIP() << "cannot mount a tmpfs here: " << disk.why();
    // The store opens the save by its bare name, so the working directory must move onto the small
    // disk before the first save; otherwise the saves would land in the scratch folder and never
    // meet a full disk.
    std::filesystem::current_path(disk.path());

    PosixSaveStore saves;
    GameHarness h(saves);
    h.state.gold = 4321;
    ASSERT_EQ(h.enter("save"), (Lines{"Saving...Done."}));
    const std::string oldSave = fileBytes(SAVE_FILE_NAME);
    ASSERT_NO_FATAL_FAILURE(testing::fillUp("filler"));

    // Different gold gives a different record, so the byte comparison below would notice a new
    // save that had slipped through.
    h.state.gold = 1;
    const Lines lines = h.enter("save");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Saving...");
    EXPECT_TRUE(lines[1].starts_with("Error 61 at pgm-ctr: ")) << lines[1];
    EXPECT_EQ(h.outcome, TurnOutcome::END_TURN);
    EXPECT_EQ(fileBytes(SAVE_FILE_NAME), oldSave);
    // The failed save must take its own partly written file away again.
    EXPECT_EQ(testing::directoryNames("."), (std::vector<std::string>{"filler", "game.sav"}));
    EXPECT_EQ(h.enter("list"), (Lines{"You are not in the village shop!"}));

    // With room again, the same store and game save normally: the failure leaves nothing behind
    // that blocks a later try.
    std::filesystem::remove("filler");
    EXPECT_EQ(h.enter("save"), (Lines{"Saving...Done."}));
    EXPECT_EQ(fileBytes(SAVE_FILE_NAME), saveRecordText(h.state));
}

}  // namespace
}  // namespace vellumore
