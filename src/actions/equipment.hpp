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

float roundHalfEven(float value);
void addArmour(GameState& state, NounId noun);

}  // namespace vellumore
