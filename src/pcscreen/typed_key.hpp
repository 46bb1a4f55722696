// What a typed character means to the game, on any keyboard that sends characters.
#pragma once

#include "console/host.hpp"

namespace vellumore {

// The break key, Ctrl+C, as a keyboard types it: the page sends the same.
inline constexpr char32_t BREAK_KEY = 3;

struct TypedKey {
    // SUSPEND and REDRAW are for the host itself: the game never sees them.
    enum class Kind { NOTHING, KEY, BREAK, SUSPEND, REDRAW };
    Kind kind = Kind::NOTHING;
    Key key;  // for KEY
};

// The characters that a terminal's settings give a meaning, as stty names them (erase, kill,
// werase, susp); 0 where one is off.
struct EditingCharacters {
    char32_t erase = 0;      // as Backspace
    char32_t kill = 0;       // the typed line goes, as with Escape
    char32_t wordErase = 0;  // the last word goes, as with Alt+Backspace
    char32_t suspend = 0;    // the game stops and gives the terminal back until it goes on
};

// Ctrl+C is the break key; Enter, Backspace and their other codes become the PC's; control
// characters (Escape, Tab, Ctrl+letter) stay as they are; a character the PC cannot show
// means nothing. Bytes from a pipe are read so, exactly.
TypedKey typedKey(char32_t code);

// A key pressed at a keyboard: its editing characters first, then Ctrl+L (draw the screen
// anew), then as typedKey, except that the control characters that edit nothing (Ctrl+A
// and the like) type nothing either: Enter, Backspace, Tab and Escape are the only ones.
TypedKey keyboardKey(char32_t code, const EditingCharacters& editing);

}  // namespace vellumore
