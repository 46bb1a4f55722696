// Escape sequences by the form every terminal uses (CSI parameters and one final byte, or
// SS3 and one byte), and the keys that xterm, its kin and the Linux console send with them.
#include "pcscreen/escape_keys.hpp"

namespace vellumore {

namespace {

constexpr char ESCAPE = '\x1b';
constexpr std::size_t LONGEST_SEQUENCE = 16;  // more, and it is noise rather than a key

bool isParameter(char ch) { return ch >= 0x30 && ch <= 0x3F; }
bool isIntermediate(char ch) { return ch >= 0x20 && ch <= 0x2F; }
bool isFinal(char ch) { return ch >= 0x40 && ch <= 0x7E; }

// The keys that end in a letter alone, after "ESC [" or "ESC O".
Key letterKey(char final)
{
    switch (final) {
        case 'A':
            return specialKey(scan::UP);
        case 'B':
            return specialKey(scan::DOWN);
        case 'C':
            return specialKey(scan::RIGHT);
        case 'D':
            return specialKey(scan::LEFT);
        case 'H':
            return specialKey(scan::HOME);
        case 'F':
            return specialKey(scan::END);
        case 'P':
            return specialKey(scan::F1);
        case 'Q':
            return specialKey(scan::F1 + 1);
        case 'R':
            return specialKey(scan::F1 + 2);
        case 'S':
            return specialKey(scan::F1 + 3);
        default:
            return {};
    }
}

// The keys of the form "ESC [ number ~", as xterm and the Linux console number them.
struct NumberedKey {
    std::string_view number;
    char scanCode;
};
// clang-format off
constexpr NumberedKey NUMBERED_KEYS[] = {
    {"1", scan::HOME}, {"2", scan::INSERT}, {"3", scan::DELETE}, {"4", scan::END},
    {"5", scan::PAGE_UP}, {"6", scan::PAGE_DOWN}, {"7", scan::HOME}, {"8", scan::END},
    {"11", scan::F1}, {"12", scan::F1 + 1}, {"13", scan::F1 + 2}, {"14", scan::F1 + 3},
    {"15", scan::F1 + 4}, {"17", scan::F1 + 5}, {"18", scan::F1 + 6}, {"19", scan::F1 + 7},
    {"20", scan::F1 + 8}, {"21", scan::F10}, {"23", scan::F11}, {"24", scan::F12},
};
// clang-format on

Key numberedKey(std::string_view number)
{
    for (const NumberedKey& known : NUMBERED_KEYS)
        if (known.number == number) return specialKey(known.scanCode);
    return {};  // modified keys ("1;5A") too: shifted keys mean nothing to the game
}

}  // namespace

EscapeSequence readEscapeSequence(std::string_view bytes)
{
    if (bytes.size() < 2 || (bytes[1] != '[' && bytes[1] != 'O'))
        return {1, Key(1, ESCAPE)};  // nothing follows at once: the Escape key itself
    const bool ss3 = bytes[1] == 'O';
    std::size_t at = 2;
    while (!ss3 && at < bytes.size() && isParameter(bytes[at])) ++at;
    const std::size_t parametersEnd = at;
    while (!ss3 && at < bytes.size() && isIntermediate(bytes[at])) ++at;
    if (at >= bytes.size()) {
        if (bytes.size() <= LONGEST_SEQUENCE) return {};
        return {
            at, {}, at == parametersEnd ? SequenceRest::PARAMETERS : SequenceRest::INTERMEDIATES};
    }
    if (!isFinal(bytes[at])) return {at, {}};  // broken off: what came of it is dropped
    const std::string_view parameters = bytes.substr(2, at - 2);
    const char final = bytes[at];
    if (final == '~') return {at + 1, numberedKey(parameters)};
    return {at + 1, parameters.empty() ? letterKey(final) : Key{}};
}

EscapeSequence readRestOfSequence(std::string_view bytes, SequenceRest from)
{
    std::size_t at = 0;
    while (from == SequenceRest::PARAMETERS && at < bytes.size() && isParameter(bytes[at])) ++at;
    const std::size_t parametersEnd = at;
    while (at < bytes.size() && isIntermediate(bytes[at])) ++at;
    if (at >= bytes.size())
        return {at, {}, at == parametersEnd ? from : SequenceRest::INTERMEDIATES};
    return {isFinal(bytes[at]) ? at + 1 : at, {}};  // another byte breaks it off, as above
}

}  // namespace vellumore
