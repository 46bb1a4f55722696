// The keys that a terminal sends as escape sequences: arrows, editing and function keys.
#pragma once

#include <cstddef>
#include <string_view>

#include "console/host.hpp"

namespace vellumore {

// Where a sequence longer than a key's was when the bytes ended: among its parameters, or
// among the intermediate bytes after them.
enum class SequenceRest { NONE, PARAMETERS, INTERMEDIATES };

// The key that bytes beginning with Escape stand for: an arrow, a function key and the
// like, an Escape of its own, or, for a sequence the game has no key for, no key at all.
// Keys with Shift, Ctrl or Alt held come as sequences of their own and mean nothing to the
// game.
struct EscapeSequence {
    std::size_t length = 0;  // 0: the sequence has not arrived in full yet; 1: the Escape
                             // key itself, and no sequence begins here
    Key key;                 // empty: nothing for the game
    // Longer than a key's, and not ended where the bytes end: noise, whose rest, as it comes,
    // readRestOfSequence takes.
    SequenceRest goesOn = SequenceRest::NONE;
};
EscapeSequence readEscapeSequence(std::string_view bytes);
// The rest of a sequence that goes on from `from` (its parameters, intermediates and the
// final byte that ends it), at the start of `bytes`: never a key, and still `goesOn` while
// the bytes end before it does.
EscapeSequence readRestOfSequence(std::string_view bytes, SequenceRest from);

}  // namespace vellumore
