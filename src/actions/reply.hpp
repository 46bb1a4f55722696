// The one-line answer that ends most turns: print it, and the turn is over.
#pragma once

#include <string_view>

#include "console/console.hpp"
#include "world/turn_outcome.hpp"

namespace vellumore {

inline TurnOutcome reply(Console& console, std::string_view line)
{
    console.printLine(line);
    return TurnOutcome::END_TURN;
}

}  // namespace vellumore
