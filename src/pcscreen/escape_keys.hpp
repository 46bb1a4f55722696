// The keys that a terminal sends as escape sequences: arrows, editing and function keys.
#pragma once

#include <cstddef>
#include <string_view>

#include "console/host.hpp"

namespace vellumore {

// The key that bytes beginning with Escape stand for: an arrow, a function key and the
// like, an Escape of its own, or, for a sequence the game has no key for, no key at all.
// Keys with Shift, Ctrl or Alt held come as sequences of their own and mean nothing to the
// game.
struct EscapeSequence {
    std::size_t length = 0;  // 0: the sequence has not arrived in full yet; 1: the Escape
                             // key itself, and no sequence begins here
    Key key;                 // empty: nothing for the game
};
EscapeSequence readEscapeSequence(std::string_view bytes);

}  // namespace vellumore
