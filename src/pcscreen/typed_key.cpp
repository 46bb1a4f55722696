// Typed characters as the game's keys.
#include "pcscreen/typed_key.hpp"

#include "pcscreen/pc_charset.hpp"

namespace vellumore {

namespace {

constexpr char32_t BACKSPACE = 8;
constexpr char32_t LINE_FEED = 10;
constexpr char32_t CARRIAGE_RETURN = 13;
constexpr char32_t DEL = 127;

TypedKey key(Key text) { return {TypedKey::Kind::KEY, std::move(text)}; }

}  // namespace

TypedKey typedKey(char32_t code)
{
    if (code == BREAK_KEY) return {TypedKey::Kind::BREAK, {}};
    if (code == CARRIAGE_RETURN || code == LINE_FEED) return key("\r");
    if (code == BACKSPACE || code == DEL) return key("\x08");
    if (code < 0x20) return key(Key(1, static_cast<char>(code)));
    const auto pc = pcCharFor(code);
    if (!pc) return {};
    return key(Key(1, static_cast<char>(*pc)));
}

}  // namespace vellumore
