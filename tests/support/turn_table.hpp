// Rows for the tables of action tests: a game set up, one typed line, the lines it prints.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string_view>

#include "support/game_harness.hpp"
#include "support/unchanged.hpp"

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

// A refusal prints its one line and changes nothing.
inline void expectRefusal(GameHarness& h, const TurnCase& row)
{
    row.setup(h.state);
    const GameState before = h.state;
    EXPECT_EQ(h.enter(row.line), row.expected);
    EXPECT_TRUE(sameGame(before, h.state));
}

}  // namespace vellumore::testing
