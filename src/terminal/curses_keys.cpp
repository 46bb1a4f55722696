// The keys of a curses terminal in the game's form: one character, or 0 and a scan code.
#include "terminal/curses_keys.hpp"

#include <curses.h>

#include "pcscreen/typed_key.hpp"

namespace vellumore {

namespace {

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

// The keys of the keypad as the PC numbers them; the keypad's own Home, PgUp, End and PgDn
// (A1, A3, C1, C3) are the same keys.
struct ScanKey {
    int code;
    char scanCode;
};
constexpr ScanKey SCAN_KEYS[] = {
    {KEY_UP, scan::UP},       {KEY_DOWN, scan::DOWN},       {KEY_LEFT, scan::LEFT},
    {KEY_RIGHT, scan::RIGHT}, {KEY_HOME, scan::HOME},       {KEY_A1, scan::HOME},
    {KEY_END, scan::END},     {KEY_C1, scan::END},          {KEY_PPAGE, scan::PAGE_UP},
    {KEY_A3, scan::PAGE_UP},  {KEY_NPAGE, scan::PAGE_DOWN}, {KEY_C3, scan::PAGE_DOWN},
    {KEY_IC, scan::INSERT},   {KEY_DC, scan::DELETE},
};

CursesInput keyCode(wint_t code)
{
    for (const ScanKey& known : SCAN_KEYS)
        if (static_cast<wint_t>(known.code) == code) return scanKey(known.scanCode);
    if (code == KEY_BACKSPACE) return key("\x08");
    if (code == KEY_ENTER) return key("\r");
    if (code == KEY_RESIZE) return {CursesInput::Kind::RESIZE, {}};
    if (code >= static_cast<wint_t>(KEY_F0) && code <= static_cast<wint_t>(KEY_F(12)))
        return functionKey(static_cast<int>(code));
    return {};  // mouse, shifted keys and the like mean nothing to the game
}

CursesInput character(wint_t code)
{
    TypedKey typed = typedKey(static_cast<char32_t>(code));
    switch (typed.kind) {
        case TypedKey::Kind::KEY:
            return key(std::move(typed.key));
        case TypedKey::Kind::BREAK:
            return {CursesInput::Kind::BREAK, {}};
        case TypedKey::Kind::NOTHING:
            break;
    }
    return {};
}

}  // namespace

CursesInput decodeCursesKey(int status, wint_t code)
{
    if (status == KEY_CODE_YES) return keyCode(code);
    if (status == OK) return character(code);
    return {};
}

}  // namespace vellumore
