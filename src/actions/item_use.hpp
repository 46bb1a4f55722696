// Doing something with one thing: examine, use, climb, read, eat, drink.
#pragma once

#include <array>
#include <string_view>

#include "world/ids.hpp"
#include "world/turn_outcome.hpp"

namespace vellumore {

class Console;
struct GameState;

// What "read book" shows after "The book reads (in part):": a page of Tursk's journal.
inline constexpr std::array<std::string_view, 4> BOOK_NOTE{
    "'...to defeat Mordimar, one must be wielding the broadsword. It is the only",
    "weapon that works against his black magic; the other weapons will not",
    "damage him enough. I have not yet acquired the broadsword myself, but I",
    "mean to find it and defeat Mordimar someday. -Tursk'",
};

TurnOutcome doExamine(GameState& state, Console& console, NounId noun);
// "use oil" with the lantern at hand and unlit lights the lantern, as "use lantern" does.
TurnOutcome doUse(GameState& state, Console& console, NounId noun);
TurnOutcome doClimb(GameState& state, Console& console, NounId noun);
TurnOutcome doRead(GameState& state, Console& console, NounId noun);
TurnOutcome doEat(GameState& state, Console& console, NounId noun);
TurnOutcome doDrink(GameState& state, Console& console, NounId noun);

}  // namespace vellumore
