// What the reader makes of a line: a command for a verb's handler, or a whole-line command.
#pragma once

#include <string>
#include <variant>

#include "world/ids.hpp"

namespace vellumore {

using VerbId = int;

// The verbs, numbered as the help lists them; each is a row of the verb table (verbs.cpp).
inline constexpr VerbId VERB_GO = 1;
inline constexpr VerbId VERB_GET = 2;
inline constexpr VerbId VERB_DROP = 3;
inline constexpr VerbId VERB_INVENTORY = 4;
inline constexpr VerbId VERB_LOOK = 5;
inline constexpr VerbId VERB_WIELD = 6;
inline constexpr VerbId VERB_UNWIELD = 7;
inline constexpr VerbId VERB_WEAR = 8;
inline constexpr VerbId VERB_REMOVE = 9;
inline constexpr VerbId VERB_EXAMINE = 10;
inline constexpr VerbId VERB_USE = 11;
inline constexpr VerbId VERB_CLIMB = 12;
inline constexpr VerbId VERB_READ = 13;
inline constexpr VerbId VERB_BUY = 14;
inline constexpr VerbId VERB_SELL = 15;
inline constexpr VerbId VERB_KILL = 16;
inline constexpr VerbId VERB_PUT = 17;
inline constexpr VerbId VERB_EAT = 18;
inline constexpr VerbId VERB_DRINK = 19;
inline constexpr int VERB_COUNT = 19;

struct Command {
    VerbId verb = 0;  // 1..19, a row of the verb table
    NounId noun = 0;  // 0 only for "examine" and "climb"
    // Word 4 of a line whose word 3 is "in", "from" or "to"; only "put" reads it.
    std::string containerWord;
    bool operator==(const Command&) const = default;
};

// The lines that are commands about the game rather than its world: they have no verb word,
// and are only ever typed as whole lines.
enum class LineCommand { HELP, LIST, SAVE, QUIT };

using Reading = std::variant<Command, LineCommand>;

}  // namespace vellumore
