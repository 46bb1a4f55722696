// The terminal widget's keys in the game's form: one character, or 0 and a PC scan code.
#include "web/terminal_input.hpp"

#include "pcscreen/escape_keys.hpp"
#include "pcscreen/pc_charset.hpp"
#include "pcscreen/typed_key.hpp"

namespace vellumore {

namespace {

constexpr char ESCAPE = 27;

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
            const EscapeSequence sequence = readEscapeSequence(text);
            // The widget sends each key whole: a sequence cut off is nothing of a key.
            if (sequence.length == 0) break;
            // Escape and a character is that key with Alt, which means nothing to the game.
            if (sequence.length == 1 && text.size() > 1 && text[1] != ESCAPE) {
                const Utf8Char alt = decodeUtf8(text.substr(1));
                text.remove_prefix(alt.length == 0 ? text.size() : 1 + alt.length);
                continue;
            }
            if (!sequence.key.empty()) out.push_back({TerminalInput::Kind::KEY, sequence.key});
            text.remove_prefix(sequence.length);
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
