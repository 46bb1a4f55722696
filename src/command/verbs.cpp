// The verb table and the whole-line commands' table, with the handlers they call.
#include "command/verbs.hpp"

#include <type_traits>

#include "actions/carrying.hpp"
#include "actions/equipment.hpp"
#include "actions/item_use.hpp"
#include "actions/movement.hpp"
#include "actions/shop.hpp"
#include "combat/combat.hpp"
#include "command/game_commands.hpp"

namespace vellumore {

namespace {

// Most handlers read the noun alone; "put" also reads the container.
template <auto handler>
TurnOutcome call(GameState& state, Console& console, const Command& command)
{
    // The test is made at compile time and the branch not taken is dropped, so each handler needs
    // to fit only its own call: doKill takes a NounId and gets command.noun, while putInto cannot
    // take one and gets the whole command.
    if constexpr (std::is_invocable_v<decltype(handler), GameState&, Console&, NounId>)
        return handler(state, console, command.noun);
    else
        return handler(state, console, command);
}

// doPut takes the noun and the container's word apart, a shape that neither branch of call fits;
// this gives it one that does.
TurnOutcome putInto(GameState& state, Console& console, const Command& command)
{
    return doPut(state, console, command.noun, command.containerWord);
}

// The two wrappers a row's handler is called through: the page's build instruments
// waitingVerb<...> for the waits, whichever handler it wraps, and never quietVerb<...>.
template <auto handler>
TurnOutcome quietVerb(GameState& state, Console& console, const Command& command)
{
    return call<handler>(state, console, command);
}

template <auto handler>
TurnOutcome waitingVerb(GameState& state, Console& console, const Command& command)
{
    return call<handler>(state, console, command);
}

// Two separate types, so a row that puts one flag in the other's place does not compile, as it
// would with plain bools.
enum Noun : bool { ANY_NOUN = false, KNOWN_NOUN = true };
enum Waits : bool { NEVER_WAITS = false, MAY_WAIT = true };

// The handler and the waits are template arguments because they choose which wrapper's address the
// row stores. One choice sets both wrapper and mayWait, so the two cannot disagree: verb<doKill,
// MAY_WAIT> gives waitingVerb<doKill> and true, verb<doGet> gives quietVerb<doGet> and false.
template <auto handler, Waits waits = NEVER_WAITS>
constexpr Verb verb(VerbId id, std::string_view word, Noun noun)
{
    if constexpr (waits == MAY_WAIT)
        return {id, word, waitingVerb<handler>, noun == KNOWN_NOUN, true};
    else
        return {id, word, quietVerb<handler>, noun == KNOWN_NOUN, false};
}

// clang-format off
constexpr std::array<Verb, VERB_COUNT> VERBS{{
    verb<doGo, MAY_WAIT>  (VERB_GO,        "go",        KNOWN_NOUN),
    verb<doGet>           (VERB_GET,       "get",       KNOWN_NOUN),
    verb<doDrop>          (VERB_DROP,      "drop",      KNOWN_NOUN),
    verb<doInventory>     (VERB_INVENTORY, "inventory", KNOWN_NOUN),
    verb<doLook>          (VERB_LOOK,      "look",      KNOWN_NOUN),
    verb<doWield>         (VERB_WIELD,     "wield",     KNOWN_NOUN),
    verb<doUnwield>       (VERB_UNWIELD,   "unwield",   KNOWN_NOUN),
    verb<doWear>          (VERB_WEAR,      "wear",      KNOWN_NOUN),
    verb<doRemove>        (VERB_REMOVE,    "remove",    KNOWN_NOUN),
    verb<doExamine>       (VERB_EXAMINE,   "examine",   ANY_NOUN),
    verb<doUse>           (VERB_USE,       "use",       KNOWN_NOUN),
    verb<doClimb>         (VERB_CLIMB,     "climb",     ANY_NOUN),
    verb<doRead>          (VERB_READ,      "read",      KNOWN_NOUN),
    verb<doBuy>           (VERB_BUY,       "buy",       KNOWN_NOUN),
    verb<doSell>          (VERB_SELL,      "sell",      KNOWN_NOUN),
    verb<doKill, MAY_WAIT>(VERB_KILL,      "kill",      KNOWN_NOUN),
    verb<putInto>         (VERB_PUT,       "put",       KNOWN_NOUN),
    verb<doEat>           (VERB_EAT,       "eat",       KNOWN_NOUN),
    verb<doDrink>         (VERB_DRINK,     "drink",     KNOWN_NOUN),
}};

constexpr std::array<WholeLineCommand, 4> LINE_COMMANDS{{
    {LineCommand::HELP, {"help", "hint"},      doHelp},
    {LineCommand::LIST, {"list", ""},          doList},
    {LineCommand::SAVE, {"save", "save game"}, doSave},
    {LineCommand::QUIT, {"quit", ""},          doQuit},
}};
// clang-format on

// Only the ids are compared: a sanitizer's build cannot compare a function's address at
// compile time, and every row names its handler anyway.
constexpr bool rowsFollowTheIds()
{
    // Ids start at 1 and rows at 0, so row 15 must hold VERB_KILL, 16. A row left out leaves a
    // zeroed one at the end, whose id 0 fails here too.
    for (std::size_t row = 0; row < VERBS.size(); ++row)
        if (VERBS[row].id != static_cast<VerbId>(row) + 1) return false;
    // LineCommand counts from 0, so there is no shift: QUIT is 3 and stands in row 3.
    for (std::size_t row = 0; row < LINE_COMMANDS.size(); ++row)
        if (LINE_COMMANDS[row].command != static_cast<LineCommand>(row)) return false;
    return true;
}
// verbRow finds a row by its position alone; with two rows swapped, one verb would run the other's
// handler, so the build stops instead.
static_assert(rowsFollowTheIds(),
              "each table lists its verbs or commands in the order of their ids");

}  // namespace

std::span<const Verb> verbTable() { return VERBS; }

std::span<const WholeLineCommand> lineCommandTable() { return LINE_COMMANDS; }

const Verb* verbRow(VerbId verb)
{
    // Ids 1..19 become indexes 0..18. The range is tested before the subtraction is used: 0, which
    // findVerb gives for an unknown word, would otherwise turn into a huge index.
    return verb >= 1 && verb <= VERB_COUNT ? &VERBS[static_cast<std::size_t>(verb - 1)] : nullptr;
}

std::string_view verbWord(VerbId verb)
{
    const Verb* row = verbRow(verb);
    return row ? row->word : "";
}

VerbId findVerb(std::string_view word)
{
    VerbId found = 0;
    // The match is exact, so "kil" or "Kill" leaves 0. No two rows share a word, so running on
    // past a match changes nothing.
    for (const Verb& verb : VERBS)
        if (verb.word == word) found = verb.id;
    return found;
}

}  // namespace vellumore
