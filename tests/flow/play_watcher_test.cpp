// What a watcher of the game's course is told: new games, loads, and each room as presented.
#include "flow/play_watcher.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "support/game_harness.hpp"
#include "support/scratch_directory.hpp"
#include "world/room_ids.hpp"

namespace vellumore {
namespace {

using Events = std::vector<std::string>;

class Recorder final : public PlayWatcher {
public:
    void gameStarted() override { events.push_back("started"); }
    void savedGameLoaded() override { events.push_back("loaded"); }
    void roomPresented(RoomId room, bool lit) override
    {
        events.push_back(std::to_string(room) + (lit ? " lit" : " dark"));
    }
    Events events;
};

class PlayWatcherTest : public ::testing::Test {
protected:
    // A save must be readable for the load that follows, also where the runtime starts with
    // the umask 0777 (the web build's, under Node).
    void SetUp() override { oldMask = ::umask(022); }
    void TearDown() override { ::umask(oldMask); }

    // From the title to the first room, without a load.
    void startWithoutLoading()
    {
        host.key(" ");
        host.key("n");
    }

    testing::ScratchDirectory scratch;
    Recorder recorder;
    testing::FakeHost host;
    Console console{host};
    testing::MemorySaveStore saves;
    mode_t oldMask = 0;
};

TEST_F(PlayWatcherTest, EveryRoomOfAWalkIsToldLitOrDark)
{
    startWithoutLoading();
    for (const char* line : {"s", "s", "s", "w", "n", "look", "xyzzy", "n"}) host.typeLine(line);
    testing::runWholeProgram(console, saves, &recorder);
    EXPECT_EQ(recorder.events, (Events{"started", "1 lit", "5 lit", "9 lit", "10 lit", "11 lit",
                                       "30 dark", "30 dark"}))
        << "a refused line and a way that is not there present nothing";
}

TEST_F(PlayWatcherTest, TheLanternLitShowsTheSameRoomLit)
{
    testing::GameHarness h;
    h.watcher = &recorder;
    h.state.currentRoom = BURNT_ASH_WASTE;
    h.enter("look");
    h.state.lanternLit = 1;
    h.enter("look");
    EXPECT_EQ(recorder.events, (Events{"30 dark", "30 lit"}));
}

TEST_F(PlayWatcherTest, ADeathStartsANewGameFromTheTavern)
{
    startWithoutLoading();
    host.typeLine("s");
    for (int line = 2; line <= 150; ++line) host.typeLine("xyzzy");  // the 150th line kills
    host.key(" ");                                                   // after the death
    startWithoutLoading();
    testing::runWholeProgram(console, saves, &recorder);
    EXPECT_EQ(recorder.events, (Events{"started", "1 lit", "5 lit", "started", "1 lit"}));
}

TEST_F(PlayWatcherTest, ALoadIsToldBeforeTheLoadedRoom)
{
    startWithoutLoading();
    for (const char* line : {"s", "e", "save", "quit"}) host.typeLine(line);
    host.key("y");
    ASSERT_TRUE(testing::runWholeProgram(console, saves, &recorder).ended);
    recorder.events.clear();

    host.key(" ");
    host.key("y");
    testing::runWholeProgram(console, saves, &recorder);
    EXPECT_EQ(recorder.events, (Events{"started", "loaded", "3 lit"}));
}

}  // namespace
}  // namespace vellumore
