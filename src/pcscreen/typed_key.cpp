// Typed characters as the game's keys.
#include "pcscreen/typed_key.hpp"

#include "pcscreen/pc_charset.hpp"

namespace vellumore {

namespace {

constexpr char32_t BACKSPACE = 8;
constexpr char32_t TAB = 9;
constexpr char32_t LINE_FEED = 10;
constexpr char32_t CTRL_L = 12;
constexpr char32_t CARRIAGE_RETURN = 13;
constexpr char32_t ESCAPE = 27;
constexpr char32_t DEL = 127;

TypedKey key(Key text) { return {TypedKey::Kind::KEY, std::move(text)}; }

}  // namespace

TypedKey typedKey(char32_t code)
{
    // Comes before the control characters below, which would otherwise pass 3 on as an ordinary
    // key.
    if (code == BREAK_KEY) return {TypedKey::Kind::BREAK, {}};
    if (code == CARRIAGE_RETURN || code == LINE_FEED) return key("\r");
    if (code == BACKSPACE || code == DEL) return key("\x08");
    if (code < 0x20) return key(Key(1, static_cast<char>(code)));
    const auto pc = pcCharFor(code);
    if (!pc) return {};
    return key(Key(1, static_cast<char>(*pc)));
}

TypedKey keyboardKey(char32_t code, const EditingCharacters& editing)
{
    // A setting of 0 is off; without that test a typed code 0 would match it.
    const auto is = [code](char32_t setting) { return setting != 0 && setting == code; };
    // The terminal's settings win over the fixed meanings below: with `kill` at 21, Ctrl+U acts as
    // Escape, though it would otherwise type nothing.
    if (is(editing.erase)) return key("\x08");
    if (is(editing.kill)) return key("\x1b");
    if (is(editing.wordErase)) return key(specialKey(scan::ALT_BACKSPACE));
    if (is(editing.suspend)) return {TypedKey::Kind::SUSPEND, {}};
    if (code == CTRL_L) return {TypedKey::Kind::REDRAW, {}};
    const bool editingControl = code == BREAK_KEY || code == BACKSPACE || code == TAB ||
                                code == LINE_FEED || code == CARRIAGE_RETURN || code == ESCAPE;
    // Ctrl+A, code 1, stops here, while typedKey alone would make it a key. DEL is 127, so it
    // passes and becomes Backspace.
    if (code < 0x20 && !editingControl) return {};
    return typedKey(code);
}

}  // namespace vellumore
