// The one table of handlers, indexed by VerbId.
#include "command/dispatch.hpp"

#include <array>

#include "actions/carrying.hpp"
#include "actions/equipment.hpp"
#include "actions/item_use.hpp"
#include "actions/movement.hpp"
#include "actions/shop.hpp"
#include "combat/combat.hpp"
#include "flow/room_presentation.hpp"

namespace vellumore {

namespace {

using Handler = TurnOutcome (*)(GameState&, Console&, NounId);

constexpr std::array<Handler, VERB_COUNT + 1> HANDLERS{
    nullptr,   doGo,  doGet,   doDrop, doInventory, doLook, doWield, doUnwield, doWear, doRemove,
    doExamine, doUse, doClimb, doRead, doBuy,       doSell, doKill,  doPut,     doEat,  doDrink,
};

}  // namespace

TurnOutcome dispatchCommand(const Command& command, GameState& state, Console& console)
{
    if (command.verb < 1 || command.verb > VERB_COUNT) return TurnOutcome::END_TURN;
    return HANDLERS[static_cast<std::size_t>(command.verb)](state, console, command.noun);
}

}  // namespace vellumore
