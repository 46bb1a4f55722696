// The capture of the cat with the beaker and his delivery to Handy, end to end.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "actions/carrying.hpp"
#include "flow/rules.hpp"
#include "support/game_harness.hpp"
#include "world/room_ids.hpp"
#include "world/world.hpp"

namespace vellumore {
namespace {

using testing::GameHarness;
using testing::Lines;

// Plays the cat's story through typed lines: the beaker catches him, he is carried to Handy, and
// tools appear in exchange. The fixture starts each test in the castle with the lantern lit, and
// the tests that need another start move nouns or the player directly in the state. They then read
// the answers, the locations and, for the long text, the screen itself.
class AzraelTest : public ::testing::Test {
protected:
    AzraelTest()
    {
        h.state.currentRoom = GARGAMELS_CASTLE;
        h.state.lanternLit = 1;
    }
    GameHarness h;
};

TEST_F(AzraelTest, TheBeakerCapturesTheCatWithOneLongText)
{
    const float before = h.state.carriedCount;
    const std::size_t from = h.mark();
    EXPECT_EQ(h.enter("get beaker"), Lines{std::string(CAPTURE_TEXT)});
    // Longer than one row, so the row check below really sees a break.
    EXPECT_GT(CAPTURE_TEXT.size(), 80u);
    EXPECT_EQ(h.state.locationOf(BEAKER), LOC_NOWHERE);
    EXPECT_EQ(h.state.locationOf(AZRAEL), LOC_CARRIED);
    EXPECT_EQ(h.state.carriedCount, before + 1);
    EXPECT_EQ(examineText(h.state, AZRAEL), "azrael: a mischevious cat. He is asleep.");
    // One text: the console breaks it at column 80, in the middle of a word if need be.
    EXPECT_EQ(h.linesSince(from).size(), 2u) << "the echoed line and the capture text";
    const Screen& screen = h.console.screen();
    // Rounds up to whole rows: 81 characters give 160 / 80 = 2, and 160 give 239 / 80 = 2.
    const int rows = static_cast<int>(CAPTURE_TEXT.size() + 79) / SCREEN_COLUMNS;
    for (int row = 0; row < rows; ++row) {
        std::string piece(CAPTURE_TEXT.substr(static_cast<std::size_t>(row * SCREEN_COLUMNS), 80));
        // A screen row has its full width, so the shorter last piece is padded with spaces to
        // match.
        piece.resize(SCREEN_COLUMNS, ' ');
        // The cursor rests on the row below the text: with 4 rows and the cursor on 10, rows 6 to
        // 9 are compared.
        EXPECT_EQ(screen.rowText(screen.cursorLine() - rows + row), piece) << "row " << row;
    }
}

TEST_F(AzraelTest, TheCaptureTextTellsTheWholeStory)
{
    const std::string text(CAPTURE_TEXT);
    for (const char* part : {"beaker", "breaks", "Azrael licks up", "fast asleep", "pick him up",
                             "on your back", "Handy Smurf's"})
        EXPECT_NE(text.find(part), std::string::npos) << part;
    EXPECT_TRUE(text.ends_with("back to Handy Smurf's!"));
}

TEST_F(AzraelTest, AfterTheCaptureNeitherBeakerNorCatCanBeTaken)
{
    h.enter("get beaker");
    EXPECT_EQ(h.enter("get beaker"), Lines{"It's beyond your power to do that!"});
    // Being carried makes no difference here: the cat is refused by what he is, the beaker by
    // where it is.
    EXPECT_EQ(h.enter("get azrael"), Lines{"You can't pick that up."});
}

TEST_F(AzraelTest, ABeakerInTheKnapsackCapturesTooAndLeavesTheWorld)
{
    h.state.setLocation(BEAKER, LOC_IN_KNAPSACK);
    // The knapsack lies on the floor, so the beaker is neither loose in the room nor in hand.
    h.state.setLocation(KNAPSACK, GARGAMELS_CASTLE);
    EXPECT_EQ(h.enter("get beaker"), Lines{std::string(CAPTURE_TEXT)});
    EXPECT_EQ(h.state.locationOf(BEAKER), LOC_NOWHERE);
}

TEST_F(AzraelTest, WithoutTheCatTheBeakerIsJustTaken)
{
    h.state.setLocation(AZRAEL, OUTSIDE_GARGAMELS_CASTLE);
    EXPECT_EQ(h.enter("get beaker"), Lines{"Ok."});
    EXPECT_EQ(h.state.locationOf(BEAKER), LOC_CARRIED);
}

TEST_F(AzraelTest, TheCaughtCatCarriedToHandyIsHandedOverForFourTools)
{
    // Worn beforehand, to show that the handover moves the chainmail to the house wherever it was.
    h.state.setLocation(CHAINMAIL, LOC_WORN);
    h.enter("get beaker");
    for (const char* step : {"w", "w", "w", "s"}) h.enter(step);
    EXPECT_EQ(h.enter("e").front(), "Handy Smurf") << "walked into his house";
    EXPECT_EQ(h.state.locationOf(AZRAEL), LOC_CARRIED) << "handed over at the next pass only";

    const std::size_t from = h.mark();
    h.enter("look");
    const Lines lines = h.linesSince(from);
    ASSERT_GE(lines.size(), 3u);
    // The mark was set before "look" was entered, yet the handover comes first: it is printed
    // ahead of the echoed line, at the start of the pass.
    EXPECT_EQ(lines[0], "You bring Azrael to Handy.");
    EXPECT_EQ(lines[1],
              "Handy says,'Thank you for bringing Azrael to me! Here are several tools for you. "
              "I'll leave them here.'");
    EXPECT_EQ(lines[2], "Handy places some tools on the floor.");
    EXPECT_EQ(h.state.locationOf(AZRAEL), LOC_DELIVERED);
    for (NounId tool : {ROPE, CHAINMAIL, BROADSWORD, AXE})
        EXPECT_EQ(h.state.locationOf(tool), HANDYS_HOUSE) << nounWord(tool);
}

TEST_F(AzraelTest, TheCatInTheKnapsackIsNotHandedOver)
{
    h.state.setLocation(KNAPSACK, LOC_CARRIED);
    h.enter("get beaker");
    h.enter("put azrael in knapsack");
    // Skips the walk. Only a cat carried in hand is handed over, so one in the knapsack stays
    // there.
    h.state.currentRoom = HANDYS_HOUSE;
    const std::size_t from = h.mark();
    h.enter("look");
    const Lines lines = h.linesSince(from);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "You bring Azrael to Handy."), 0);
    EXPECT_EQ(h.state.locationOf(AZRAEL), LOC_IN_KNAPSACK);
}

}  // namespace
}  // namespace vellumore
