// The terminal widget's keys in the game's form: one character, or 0 and a PC scan code.
#include "web/terminal_input.hpp"

#include "pcscreen/pc_charset.hpp"
#include "pcscreen/typed_key.hpp"

namespace vellumore {

namespace {

constexpr char ESCAPE = 27;

struct Sequence {
    std::string_view text;  // after the Escape
    char scanCode;
};

// The sequences the widget sends for unmodified keys (cursor keys in normal mode).
// clang-format off
constexpr Sequence SEQUENCES[] = {
    {"[A", scan::UP},        {"[B", scan::DOWN},      {"[C", scan::RIGHT},   {"[D", scan::LEFT},
    {"[H", scan::HOME},      {"[F", scan::END},       {"OA", scan::UP},      {"OB", scan::DOWN},
    {"OC", scan::RIGHT},     {"OD", scan::LEFT},      {"OH", scan::HOME},    {"OF", scan::END},
    {"[2~", scan::INSERT},   {"[3~", scan::DELETE},   {"[5~", scan::PAGE_UP}, {"[6~", scan::PAGE_DOWN},
    {"OP", scan::F1},        {"OQ", scan::F1 + 1},    {"OR", scan::F1 + 2},  {"OS", scan::F1 + 3},
    {"[15~", scan::F1 + 4},  {"[17~", scan::F1 + 5},  {"[18~", scan::F1 + 6}, {"[19~", scan::F1 + 7},
    {"[20~", scan::F1 + 8},  {"[21~", scan::F10},     {"[23~", scan::F11},   {"[24~", scan::F12},
};
// clang-format on

// The length of the escape sequence at the start of `rest` (just after the Escape), by the
// form every terminal uses: CSI parameters and one final byte, or SS3 and one byte. Zero
// when no sequence starts here.
std::size_t sequenceLength(std::string_view rest)
{
    if (rest.size() < 2) return 0;
    if (rest[0] == 'O') return 2;
    if (rest[0] != '[') return 0;
    for (std::size_t i = 1; i < rest.size(); ++i)
        if (rest[i] >= 0x40 && rest[i] <= 0x7E) return i + 1;
    return rest.size();  // cut off: nothing of it is a key
}

void decodeSequence(std::string_view sequence, std::vector<TerminalInput>& out)
{
    for (const Sequence& known : SEQUENCES) {
        if (known.text == sequence) {
            out.push_back({TerminalInput::Kind::KEY, specialKey(known.scanCode)});
            return;
        }
    }
}

void decodeCharacter(char32_t code, std::vector<TerminalInput>& out)
{
    TypedKey typed = typedKey(code);
    if (typed.kind == TypedKey::Kind::KEY)
        out.push_back({TerminalInput::Kind::KEY, std::move(typed.key)});
    else if (typed.kind == TypedKey::Kind::BREAK)
        out.push_back({TerminalInput::Kind::BREAK, {}});
}

}  // namespace

std::vector<TerminalInput> decodeTerminalInput(std::string_view text)
{
    std::vector<TerminalInput> out;
    while (!text.empty()) {
        if (text[0] == ESCAPE) {
            const std::size_t length = sequenceLength(text.substr(1));
            if (length > 0) {
                decodeSequence(text.substr(1, length), out);
                text.remove_prefix(1 + length);
                continue;
            }
            // A lone Escape is the key; Escape and a character is that key with Alt.
            if (text.size() == 1 || text[1] == ESCAPE) {
                out.push_back({TerminalInput::Kind::KEY, Key(1, ESCAPE)});
                text.remove_prefix(1);
            } else {
                const Utf8Char alt = decodeUtf8(text.substr(1));
                text.remove_prefix(alt.length == 0 ? text.size() : 1 + alt.length);
            }
            continue;
        }
        const Utf8Char next = decodeUtf8(text);
        if (next.status == Utf8Char::Status::INCOMPLETE) break;
        if (next.status == Utf8Char::Status::COMPLETE) decodeCharacter(next.glyph, out);
        text.remove_prefix(next.length);
    }
    return out;
}

}  // namespace vellumore
