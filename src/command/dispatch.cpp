// The one table of handlers, indexed by VerbId: every command of a turn runs through it.
#include "command/dispatch.hpp"

#include <array>

#include "actions/carrying.hpp"
#include "actions/equipment.hpp"
#include "actions/item_use.hpp"
#include "actions/movement.hpp"
#include "actions/shop.hpp"
#include "combat/combat.hpp"
#include "command/game_commands.hpp"

namespace vellumore {

namespace {

using Handler = TurnOutcome (*)(GameState&, Console&, NounId);

struct VerbHandler {
    VerbId verb;
    Handler handler;
};

// clang-format off
constexpr std::array<VerbHandler, HANDLED_VERB_COUNT> HANDLERS{{
    {VERB_GO,        doGo},
    {VERB_GET,       doGet},
    {VERB_DROP,      doDrop},
    {VERB_INVENTORY, doInventory},
    {VERB_LOOK,      doLook},
    {VERB_WIELD,     doWield},
    {VERB_UNWIELD,   doUnwield},
    {VERB_WEAR,      doWear},
    {VERB_REMOVE,    doRemove},
    {VERB_EXAMINE,   doExamine},
    {VERB_USE,       doUse},
    {VERB_CLIMB,     doClimb},
    {VERB_READ,      doRead},
    {VERB_BUY,       doBuy},
    {VERB_SELL,      doSell},
    {VERB_KILL,      doKill},
    {VERB_PUT,       doPut},
    {VERB_EAT,       doEat},
    {VERB_DRINK,     doDrink},
    // the whole-line commands
    {VERB_HELP,      doHelp},
    {VERB_LIST,      [](GameState& state, Console& console, NounId) { return doList(state, console); }},
    {VERB_SAVE,      doSave},
    {VERB_QUIT,      doQuit},
}};
// clang-format on

// Only the ids are compared: a sanitizer's build cannot compare a function's address at
// compile time, and every row names its handler anyway.
constexpr bool rowsFollowTheIds()
{
    for (std::size_t row = 0; row < HANDLERS.size(); ++row)
        if (HANDLERS[row].verb != static_cast<VerbId>(row) + 1) return false;
    return true;
}
static_assert(rowsFollowTheIds(), "row n of the table holds the handler of VerbId n + 1");

}  // namespace

TurnOutcome dispatchCommand(const Command& command, GameState& state, Console& console)
{
    if (command.verb < 1 || command.verb > HANDLED_VERB_COUNT) return TurnOutcome::END_TURN;
    return HANDLERS[static_cast<std::size_t>(command.verb - 1)].handler(state, console,
                                                                        command.noun);
}

}  // namespace vellumore
