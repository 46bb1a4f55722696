// Rows for the tables of action tests: a game set up, one typed line, the lines it prints.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string_view>

#include "support/game_harness.hpp"

namespace vellumore::testing {

struct TurnCase {
    std::string_view name;  // an identifier: it names the test
    void (*setup)(GameState& state);
    std::string_view line;
    Lines expected;
};

inline void PrintTo(const TurnCase& row, std::ostream* out) { *out << row.name; }
inline std::string turnCaseName(const ::testing::TestParamInfo<TurnCase>& info)
{
    return std::string(info.param.name);
}

// Every field a command may change is as it was; thirst aside, since every pass raises it.
inline void expectSameGame(const GameState& before, const GameState& after)
{
    EXPECT_EQ(after.gold, before.gold);
    EXPECT_EQ(after.carriedCount, before.carriedCount);
    EXPECT_EQ(after.hitPoints, before.hitPoints);
    EXPECT_EQ(after.currentRoom, before.currentRoom);
    EXPECT_EQ(after.armourValue, before.armourValue);
    EXPECT_EQ(after.lanternLit, before.lanternLit);
    EXPECT_EQ(after.wieldedNoun, before.wieldedNoun);
    EXPECT_EQ(after.combatWeapon, before.combatWeapon);
    EXPECT_EQ(after.nounLocation, before.nounLocation);
}

// A refusal prints its one line and changes nothing.
inline void expectRefusal(GameHarness& h, const TurnCase& row)
{
    row.setup(h.state);
    const GameState before = h.state;
    EXPECT_EQ(h.enter(row.line), row.expected);
    expectSameGame(before, h.state);
}

}  // namespace vellumore::testing
