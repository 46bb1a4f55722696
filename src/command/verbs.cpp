// The verb table and the whole-line commands' table, with the handlers they call.
#include "command/verbs.hpp"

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
template <TurnOutcome (*handler)(GameState&, Console&, NounId)>
TurnOutcome withNoun(GameState& state, Console& console, const Command& command)
{
    // The handler is a template argument, so each one gives a plain function whose address fits
    // Verb::handler. The container word is dropped here.
    return handler(state, console, command.noun);
}

// Has the same signature as a withNoun instance, so "put" sits in the table like any other verb;
// doPut's fourth argument rules out withNoun itself.
TurnOutcome putInto(GameState& state, Console& console, const Command& command)
{
    return doPut(state, console, command.noun, command.containerWord);
}

// clang-format off
constexpr std::array<Verb, VERB_COUNT> VERBS{{
    {VERB_GO,        "go",        withNoun<doGo>,        true},
    {VERB_GET,       "get",       withNoun<doGet>,       true},
    {VERB_DROP,      "drop",      withNoun<doDrop>,      true},
    {VERB_INVENTORY, "inventory", withNoun<doInventory>, true},
    {VERB_LOOK,      "look",      withNoun<doLook>,      true},
    {VERB_WIELD,     "wield",     withNoun<doWield>,     true},
    {VERB_UNWIELD,   "unwield",   withNoun<doUnwield>,   true},
    {VERB_WEAR,      "wear",      withNoun<doWear>,      true},
    {VERB_REMOVE,    "remove",    withNoun<doRemove>,    true},
    {VERB_EXAMINE,   "examine",   withNoun<doExamine>,   false},
    {VERB_USE,       "use",       withNoun<doUse>,       true},
    {VERB_CLIMB,     "climb",     withNoun<doClimb>,     false},
    {VERB_READ,      "read",      withNoun<doRead>,      true},
    {VERB_BUY,       "buy",       withNoun<doBuy>,       true},
    {VERB_SELL,      "sell",      withNoun<doSell>,      true},
    {VERB_KILL,      "kill",      withNoun<doKill>,      true},
    {VERB_PUT,       "put",       putInto,               true},
    {VERB_EAT,       "eat",       withNoun<doEat>,       true},
    {VERB_DRINK,     "drink",     withNoun<doDrink>,     true},
}};

// These handlers take no Command, since the line itself says everything. Rows stand in the order
// of the LineCommand values.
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
    // Verb ids count from 1 and rows from 0: row 0 must hold id 1, row 18 id 19.
    for (std::size_t row = 0; row < VERBS.size(); ++row)
        if (VERBS[row].id != static_cast<VerbId>(row) + 1) return false;
    // LineCommand values count from 0, so here row and value are equal.
    for (std::size_t row = 0; row < LINE_COMMANDS.size(); ++row)
        if (LINE_COMMANDS[row].command != static_cast<LineCommand>(row)) return false;
    return true;
}
// verbRow indexes by id without searching, so a misplaced row would run another verb's handler. A
// row left out of VERBS fails too: the array's last row would then be zeroed, with id 0.
static_assert(rowsFollowTheIds(),
              "each table lists its verbs or commands in the order of their ids");

}  // namespace

std::span<const Verb> verbTable() { return VERBS; }

std::span<const WholeLineCommand> lineCommandTable() { return LINE_COMMANDS; }

const Verb* verbRow(VerbId verb)
{
    // The range is tested before the subtraction, so 0, which findVerb gives for an unknown word,
    // yields null instead of an index below the table.
    return verb >= 1 && verb <= VERB_COUNT ? &VERBS[static_cast<std::size_t>(verb - 1)] : nullptr;
}

std::string_view verbWord(VerbId verb)
{
    const Verb* row = verbRow(verb);
    return row ? row->word : "";
}

// The match is exact, case and length included: "get" finds its verb, "Get" and "ge" give 0.
VerbId findVerb(std::string_view word)
{
    VerbId found = 0;
    // No two rows share a word, so running on past a match cannot change the result.
    for (const Verb& verb : VERBS)
        if (verb.word == word) found = verb.id;
    return found;
}

}  // namespace vellumore
