// The one verb table: each verb's id, word, handler, whether it needs a known noun and whether
// it may wait; and the small table of the whole-line commands with their lines and handlers.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "command/command.hpp"
#include "world/turn_outcome.hpp"

namespace vellumore {

class Console;
struct GameState;

struct Verb {
    VerbId id;  // the verb's own row in the table
    std::string_view word;
    TurnOutcome (*handler)(GameState&, Console&, const Command&);
    bool needsNoun;  // false: the handler also takes a line whose noun the game does not know
    // True where the handler may pause or wait for a key (a death, a fight). The page's game
    // can wait only inside the functions its build names, and every such handler is called
    // through the one wrapper that list names.
    bool mayWait;
};

struct WholeLineCommand {
    LineCommand command;
    std::array<std::string_view, 2> lines;  // the lines that stand for it; an unused one is ""
    TurnOutcome (*handler)(GameState&, Console&);
};

// Every verb in VerbId order, and every whole-line command.
std::span<const Verb> verbTable();
std::span<const WholeLineCommand> lineCommandTable();

// The row of a verb, or nothing for an id outside the table.
const Verb* verbRow(VerbId verb);
// The verb whose word this is, or 0; a verb's word, or "" for an id outside the table.
VerbId findVerb(std::string_view word);
std::string_view verbWord(VerbId verb);

}  // namespace vellumore
