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

using Handler = TurnOutcome (*)(GameState&, Console&, const Command&);

// Most handlers read the noun alone.
template <TurnOutcome (*handler)(GameState&, Console&, NounId)>
TurnOutcome withNoun(GameState& state, Console& console, const Command& command)
{
    return handler(state, console, command.noun);
}

TurnOutcome putInto(GameState& state, Console& console, const Command& command)
{
    return doPut(state, console, command.noun, command.containerWord);
}

TurnOutcome list(GameState& state, Console& console, const Command&)
{
    return doList(state, console);
}

struct VerbHandler {
    VerbId verb;
    Handler handler;
};

// clang-format off
constexpr std::array<VerbHandler, HANDLED_VERB_COUNT> HANDLERS{{
    {VERB_GO,        withNoun<doGo>},
    {VERB_GET,       withNoun<doGet>},
    {VERB_DROP,      withNoun<doDrop>},
    {VERB_INVENTORY, withNoun<doInventory>},
    {VERB_LOOK,      withNoun<doLook>},
    {VERB_WIELD,     withNoun<doWield>},
    {VERB_UNWIELD,   withNoun<doUnwield>},
    {VERB_WEAR,      withNoun<doWear>},
    {VERB_REMOVE,    withNoun<doRemove>},
    {VERB_EXAMINE,   withNoun<doExamine>},
    {VERB_USE,       withNoun<doUse>},
    {VERB_CLIMB,     withNoun<doClimb>},
    {VERB_READ,      withNoun<doRead>},
    {VERB_BUY,       withNoun<doBuy>},
    {VERB_SELL,      withNoun<doSell>},
    {VERB_KILL,      withNoun<doKill>},
    {VERB_PUT,       putInto},
    {VERB_EAT,       withNoun<doEat>},
    {VERB_DRINK,     withNoun<doDrink>},
    // the whole-line commands
    {VERB_HELP,      withNoun<doHelp>},
    {VERB_LIST,      list},
    {VERB_SAVE,      withNoun<doSave>},
    {VERB_QUIT,      withNoun<doQuit>},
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
    return HANDLERS[static_cast<std::size_t>(command.verb - 1)].handler(state, console, command);
}

}  // namespace vellumore
