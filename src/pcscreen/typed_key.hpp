// What a typed character means to the game, on any keyboard that sends characters.
#pragma once

#include "console/host.hpp"

namespace vellumore {

// The break key, Ctrl+C, as a keyboard types it: the page sends the same.
inline constexpr char32_t BREAK_KEY = 3;

struct TypedKey {
    enum class Kind { NOTHING, KEY, BREAK };
    Kind kind = Kind::NOTHING;
    Key key;  // for KEY
};

// Ctrl+C is the break key; Enter, Backspace and their other codes become the PC's; control
// characters (Escape, Tab, Ctrl+letter) stay as they are; a character the PC cannot show
// means nothing.
TypedKey typedKey(char32_t code);

}  // namespace vellumore
