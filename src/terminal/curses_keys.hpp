// What a key read from curses means to the game: a character, a PC scan code, the break
// key or a change of the terminal's size.
#pragma once

#include <string>

#include "console/host.hpp"
#include "pcscreen/typed_key.hpp"

namespace vellumore {

struct CursesInput {
    // SUSPEND and REDRAW, the terminal's suspend character and Ctrl+L, are the host's own.
    enum class Kind { NOTHING, KEY, BREAK, RESIZE, SUSPEND, REDRAW };
    Kind kind = Kind::NOTHING;
    Key key;  // for KEY
};

// Makes curses know the cursor keys, Home and End in both of the forms that terminals send,
// `ESC [ A` and `ESC O A`, whichever of them the terminal's description names: otherwise the
// other form comes in as Escape, which clears the line, and then as typed text. Only for the
// terminal that has just started, and only where no key of that form is defined yet.
void defineCursorKeyForms();

// Turns what getch gives, a key code or one byte of typed text at a time, into the game's
// keys, a keyboard's (keyboardKey, with the terminal's editing characters). The bytes of a
// character are held until it is whole (in UTF-8 it may take up to four); a byte that can
// belong to no character is dropped on its own, so that the keys typed after it still count.
class CursesKeyDecoder {
public:
    CursesKeyDecoder(bool unicode, EditingCharacters editing) : unicode_(unicode), editing_(editing)
    {
    }
    CursesInput decode(int code);  // a result of getch other than ERR

private:
    CursesInput character(char32_t code) const;

    bool unicode_;  // the terminal sends UTF-8, else one byte for each character
    EditingCharacters editing_;
    std::string bytes_;  // the start of a character that is not whole yet
};

}  // namespace vellumore
