// Wielding a weapon and wearing armour, and the armour arithmetic.
#pragma once

#include "world/ids.hpp"
#include "world/turn_outcome.hpp"

namespace vellumore {

class Console;
struct GameState;

TurnOutcome doWield(GameState& state, Console& console, NounId noun);
TurnOutcome doUnwield(GameState& state, Console& console, NounId noun);
TurnOutcome doWear(GameState& state, Console& console, NounId noun);
TurnOutcome doRemove(GameState& state, Console& console, NounId noun);

// The nearest whole number, an exact half to the even neighbour, held in the range of a 16-bit
// signed integer: beyond -32768..32767 it saturates at the nearer bound; not a number gives 0.
float roundHalfEven(float value);
// Wearing NounId `noun`: the armour value gains the item's protection (NounId / 4), rounded.
void addArmour(GameState& state, NounId noun);

}  // namespace vellumore
