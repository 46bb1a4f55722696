// The fight: "kill" with a creature that stands in the room, to the death.
#include "combat/combat.hpp"

namespace vellumore {

TurnOutcome doKill(GameState&, Console&, NounId) { return TurnOutcome::END_TURN; }

}  // namespace vellumore
