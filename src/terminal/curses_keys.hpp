// What a key read from curses means to the game: a character, a PC scan code, the break
// key or a change of the terminal's size.
#pragma once

#include <cwchar>

#include "console/host.hpp"

namespace vellumore {

struct CursesInput {
    enum class Kind { NOTHING, KEY, BREAK, RESIZE };
    Kind kind = Kind::NOTHING;
    Key key;  // for KEY
};

// Decodes one result of get_wch: `status` is its return value (OK or KEY_CODE_YES), `code`
// the character or key code it gave.
CursesInput decodeCursesKey(int status, wint_t code);

}  // namespace vellumore
