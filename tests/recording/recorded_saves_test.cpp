// The saved game of a replay: within the recording, the recorded loads and saves, and nothing
// of the player's store touched; once it is over, the game is live and its saves reach the
// player's store.
#include "recording/recorded_saves.hpp"

#include <gtest/gtest.h>

#include <string>

#include "recording/replay_host.hpp"
#include "support/fake_host.hpp"
#include "support/memory_save_store.hpp"

namespace vellumore {

namespace {

using testing::FakeHost;
using testing::MemorySaveStore;

constexpr std::size_t LARGEST = 100;

// A failure as its number and position, "none" for none.
std::string said(const std::optional<FileError>& failure)
{
    if (!failure) return "none";
    return std::to_string(failure->errorNumber) + " " + std::to_string(failure->position);
}

// A replay of `events`, the player's store holding a saved game of their own.
class ReplaySavesTest : public ::testing::Test {
protected:
    void replay(const std::string& events)
    {
        live_.bytes = "the player's own";
        recording_.emplace("vellumore-recording 1\n" + events);
        replay_.emplace(host_, *recording_, 0);
        saves_.emplace(*replay_, live_);
    }
    std::string read() { return std::get<std::string>(saves_->read(LARGEST)); }

    FakeHost host_;
    MemorySaveStore live_;
    std::optional<RecordingText> recording_;
    std::optional<ReplayHost> replay_;
    std::optional<ReplaySaves> saves_;
};

TEST_F(ReplaySavesTest, WithinTheRecordingSavesAndLoadsStayInMemory)
{
    replay("saved\nload 4142\nsave-failed 61 1203\n");
    EXPECT_EQ(said(saves_->write("first")), "none");
    EXPECT_EQ(read(), "AB");                              // the bytes the recorded load read
    EXPECT_EQ(said(saves_->write("second")), "61 1203");  // failed as it failed then
    EXPECT_FALSE(replay_->replaying());
    EXPECT_EQ(read(), "AB");
    EXPECT_EQ(live_.bytes, "the player's own");
    EXPECT_EQ(live_.writes, 0);
}

TEST_F(ReplaySavesTest, OnceTheRecordingIsOverSavesReachThePlayersStore)
{
    replay("saved\n");
    EXPECT_EQ(said(saves_->write("in the recording")), "none");
    EXPECT_EQ(live_.writes, 0);
    EXPECT_EQ(read(), "in the recording");  // the game played on is the recorded one

    EXPECT_EQ(said(saves_->write("played on")), "none");
    EXPECT_EQ(live_.bytes, "played on");
    EXPECT_EQ(live_.writes, 1);
    EXPECT_EQ(read(), "played on");
}

TEST_F(ReplaySavesTest, ASaveThePlayersStoreRefusesFailsAndKeepsTheGameBefore)
{
    replay("saved\n");
    EXPECT_EQ(said(saves_->write("in the recording")), "none");
    live_.writeFailure = FileError{61, 1203};
    EXPECT_EQ(said(saves_->write("played on")), "61 1203");
    EXPECT_EQ(live_.bytes, "the player's own");
    EXPECT_EQ(read(), "in the recording");
}

// A run that has held no saved game loads the player's, as any game does, or its failure.
TEST_F(ReplaySavesTest, ARunWithoutASavedGameLoadsThePlayersOnceTheRecordingIsOver)
{
    replay("load-failed 53 1211\n");
    EXPECT_EQ(said(std::get<FileError>(saves_->read(LARGEST))), "53 1211");
    EXPECT_EQ(read(), "the player's own");
    live_.readFailure = FileError{57, 1211};
    EXPECT_EQ(said(std::get<FileError>(saves_->read(LARGEST))), "57 1211");
}

}  // namespace

}  // namespace vellumore
