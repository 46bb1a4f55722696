// The keys of a curses terminal in the game's form: one character, or 0 and a scan code.
#include "terminal/curses_keys.hpp"

#include <curses.h>

#include <cwchar>

#include "pcscreen/pc_charset.hpp"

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

CursesInput keyCode(int code)
{
    for (const ScanKey& known : SCAN_KEYS)
        if (known.code == code) return scanKey(known.scanCode);
    if (code == KEY_BACKSPACE) return key("\x08");
    if (code == KEY_ENTER) return key("\r");
    if (code == KEY_RESIZE) return {CursesInput::Kind::RESIZE, {}};
    if (code >= KEY_F0 && code <= KEY_F(12)) return functionKey(code);
    return {};  // mouse, shifted keys and the like mean nothing to the game
}

// The keys that the ANSI standard sends as CSI or SS3 and a final letter.
struct CursorKeyForm {
    char final;
    int code;
};
constexpr CursorKeyForm CURSOR_KEY_FORMS[] = {
    {'A', KEY_UP},   {'B', KEY_DOWN}, {'C', KEY_RIGHT},
    {'D', KEY_LEFT}, {'H', KEY_HOME}, {'F', KEY_END},
};

}  // namespace

void defineCursorKeyForms()
{
    for (const CursorKeyForm& form : CURSOR_KEY_FORMS) {
        for (const char* introducer : {"\x1b[", "\x1bO"}) {
            const std::string sequence = introducer + std::string(1, form.final);
            // 0: nothing yet, neither this nor a longer or shorter key that it would hide
            if (key_defined(sequence.c_str()) == 0) define_key(sequence.c_str(), form.code);
        }
    }
}

CursesInput CursesKeyDecoder::character(char32_t code) const
{
    TypedKey typed = keyboardKey(code, editing_);
    switch (typed.kind) {
        case TypedKey::Kind::KEY:
            return key(std::move(typed.key));
        case TypedKey::Kind::BREAK:
            return {CursesInput::Kind::BREAK, {}};
        case TypedKey::Kind::SUSPEND:
            return {CursesInput::Kind::SUSPEND, {}};
        case TypedKey::Kind::REDRAW:
            return {CursesInput::Kind::REDRAW, {}};
        case TypedKey::Kind::NOTHING:
            break;
    }
    return {};
}

CursesInput CursesKeyDecoder::decode(int code)
{
    if (code >= KEY_MIN) {
        bytes_.clear();  // a character broken off by a key is no character
        return keyCode(code);
    }
    const auto byte = static_cast<unsigned char>(code);
    if (!unicode_) {
        const wint_t wide = btowc(byte);
        return wide == WEOF ? CursesInput{} : character(static_cast<char32_t>(wide));
    }
    bytes_.push_back(static_cast<char>(byte));
    while (!bytes_.empty()) {
        const Utf8Char next = decodeUtf8(bytes_);
        if (next.status == Utf8Char::Status::INCOMPLETE) return {};
        bytes_.erase(0, next.length);
        if (next.status == Utf8Char::Status::COMPLETE) return character(next.glyph);
    }
    return {};
}

}  // namespace vellumore
