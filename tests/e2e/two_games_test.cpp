// Two real games saving again and again in one folder: neither breaks the other's save.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "child_process.hpp"

namespace vellumore::e2e {

namespace {

// Fewer lines than thirst allows (150), so that every one of them is a save. Before the
// clean-up spared live saves, about one save in four of each game failed: twenty-five each find
// that fault every time, at a sixth of the time of the hundred and forty first used.
constexpr int SAVES = 25;
constexpr std::string_view SAVE_LINE = "save\n";

std::size_t count(const std::string& text, std::string_view what)
{
    std::size_t found = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++found;
    return found;
}

// One game and the keys still to type. A key typed during a pause ends it at the clock's
// next tick, so the keys go one at a time, a little slower than the game takes a save with
// its pauses cut short: the game then always waits for the next key, and each of the save's
// two pauses lasts a tick or two instead of a second.
class SavingGame {
public:
    explicit SavingGame(const std::string& folder) : game_({VELLUMORE_BINARY}, folder), keys_(" n")
    {
        for (int i = 0; i < SAVES; ++i) keys_ += SAVE_LINE;
        keys_ += "quit\ny";
    }

    bool typedAll() const { return typed_ == keys_.size(); }

    // Types the next key, and reads what the game wrote meanwhile.
    void step(std::chrono::milliseconds reading)
    {
        if (!typedAll()) game_.write(keys_.substr(typed_++, 1));
        game_.readUntil("\x01", reading);
    }

    ChildProcess& process() { return game_; }

private:
    ChildProcess game_;
    std::string keys_;
    std::size_t typed_ = 0;
};

TEST(TwoGamesInOneFolder, SaveTwentyFiveTimesEachWithoutAFailure)
{
    TempDir dir;
    std::array<std::unique_ptr<SavingGame>, 2> games{std::make_unique<SavingGame>(dir.path()),
                                                     std::make_unique<SavingGame>(dir.path())};
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(90);
    while ((!games[0]->typedAll() || !games[1]->typedAll()) &&
           std::chrono::steady_clock::now() < deadline)
        for (auto& game : games) game->step(std::chrono::milliseconds(22));
    for (auto& game : games) {
        ChildProcess& process = game->process();
        process.readToEnd(20s);
        EXPECT_EQ(process.wait(5s), 0) << process.output();
        EXPECT_EQ(count(process.output(), "Saving...Done."), static_cast<std::size_t>(SAVES));
        EXPECT_EQ(process.output().find("Error"), std::string::npos) << process.output();
    }
    std::size_t names = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        EXPECT_EQ(entry.path().filename(), "game.sav") << "nothing left beside the save";
        ++names;
    }
    EXPECT_EQ(names, 1u);
}

}  // namespace

}  // namespace vellumore::e2e
