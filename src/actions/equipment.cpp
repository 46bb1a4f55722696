// Wielding a weapon and wearing armour, and the armour arithmetic.
#include "actions/equipment.hpp"

namespace vellumore {

TurnOutcome doWield(GameState&, Console&, NounId) { return TurnOutcome::END_TURN; }
TurnOutcome doUnwield(GameState&, Console&, NounId) { return TurnOutcome::END_TURN; }
TurnOutcome doWear(GameState&, Console&, NounId) { return TurnOutcome::END_TURN; }
TurnOutcome doRemove(GameState&, Console&, NounId) { return TurnOutcome::END_TURN; }
float roundHalfEven(float value) { return value; }
void addArmour(GameState&, NounId) {}

}  // namespace vellumore
