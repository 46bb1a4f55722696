// The keys of a curses terminal in the game's form: one character, or 0 and a scan code.
#include "terminal/curses_keys.hpp"

#include <curses.h>

#include "terminal/pc_charset.hpp"

namespace vellumore {

namespace {

constexpr wint_t CTRL_C = 3;
constexpr wint_t BACKSPACE = 8;
constexpr wint_t LINE_FEED = 10;
constexpr wint_t CARRIAGE_RETURN = 13;
constexpr wint_t DEL = 127;

CursesInput key(Key text) { return {CursesInput::Kind::KEY, std::move(text)}; }

CursesInput scanKey(char code) { return key(specialKey(code)); }

CursesInput functionKey(int code)
{
    // Shifted keys are ignored, as they would need scan codes of their own.
    const int number = code - KEY_F0;
    if (number >= 1 && number <= 10) return scanKey(static_cast<char>(scan::F1 + number - 1));
    if (number == 11) return scanKey(scan::F11);
    if (number == 12) return scanKey(scan::F12);
    return {};
}

CursesInput keyCode(wint_t code)
{
    switch (code) {
    case KEY_UP: return scanKey(scan::UP);
    case KEY_DOWN: return scanKey(scan::DOWN);
    case KEY_LEFT: return scanKey(scan::LEFT);
    case KEY_RIGHT: return scanKey(scan::RIGHT);
    case KEY_HOME:
    case KEY_A1: return scanKey(scan::HOME);
    case KEY_END:
    case KEY_C1: return scanKey(scan::END);
    case KEY_PPAGE:
    case KEY_A3: return scanKey(scan::PAGE_UP);
    case KEY_NPAGE:
    case KEY_C3: return scanKey(scan::PAGE_DOWN);
    case KEY_IC: return scanKey(scan::INSERT);
    case KEY_DC: return scanKey(scan::DELETE);
    case KEY_BACKSPACE: return key("\x08");
    case KEY_ENTER: return key("\r");
    case KEY_RESIZE: return {CursesInput::Kind::RESIZE, {}};
    default: break;
    }
    if (code >= static_cast<wint_t>(KEY_F0) && code <= static_cast<wint_t>(KEY_F(12)))
        return functionKey(static_cast<int>(code));
    return {};  // mouse, shifted keys and the like mean nothing to the game
}

CursesInput character(wint_t code)
{
    if (code == CTRL_C) return {CursesInput::Kind::BREAK, {}};
    if (code == CARRIAGE_RETURN || code == LINE_FEED) return key("\r");
    if (code == BACKSPACE || code == DEL) return key("\x08");
    if (code < 0x20) return key(Key(1, static_cast<char>(code)));  // Escape, Tab, Ctrl+letter
    const auto pc = pcCharFor(static_cast<char32_t>(code));
    if (!pc) return {};  // a character the PC cannot show
    return key(Key(1, static_cast<char>(*pc)));
}

}  // namespace

CursesInput decodeCursesKey(int status, wint_t code)
{
    if (status == KEY_CODE_YES) return keyCode(code);
    if (status == OK) return character(code);
    return {};
}

}  // namespace vellumore
