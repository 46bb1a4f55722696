// The glyphs of the PC character set, and the UTF-8 that carries them to the terminal.
#include "pcscreen/pc_charset.hpp"

#include <algorithm>
#include <array>

namespace vellumore {

namespace {

// Code page 437 as a PC screen draws it. The printable ASCII range stands for itself.
// clang-format off
constexpr std::array<char32_t, 32> LOW_GLYPHS{
    U' ',     U'\u263A', U'\u263B', U'\u2665', U'\u2666', U'\u2663', U'\u2660', U'\u2022',
    U'\u25D8', U'\u25CB', U'\u25D9', U'\u2642', U'\u2640', U'\u266A', U'\u266B', U'\u263C',
    U'\u25BA', U'\u25C4', U'\u2195', U'\u203C', U'\u00B6', U'\u00A7', U'\u25AC', U'\u21A8',
    U'\u2191', U'\u2193', U'\u2192', U'\u2190', U'\u221F', U'\u2194', U'\u25B2', U'\u25BC',
};
constexpr char32_t HOUSE = U'\u2302';  // 0x7F
// The index is the byte less 0x80. pcCharFor searches this same table backwards, so moving an
// entry changes what is read as well as what is drawn.
constexpr std::array<char32_t, 128> HIGH_GLYPHS{
    // 0x80
    U'\u00C7', U'\u00FC', U'\u00E9', U'\u00E2', U'\u00E4', U'\u00E0', U'\u00E5', U'\u00E7',
    U'\u00EA', U'\u00EB', U'\u00E8', U'\u00EF', U'\u00EE', U'\u00EC', U'\u00C4', U'\u00C5',
    // 0x90
    U'\u00C9', U'\u00E6', U'\u00C6', U'\u00F4', U'\u00F6', U'\u00F2', U'\u00FB', U'\u00F9',
    U'\u00FF', U'\u00D6', U'\u00DC', U'\u00A2', U'\u00A3', U'\u00A5', U'\u20A7', U'\u0192',
    // 0xA0
    U'\u00E1', U'\u00ED', U'\u00F3', U'\u00FA', U'\u00F1', U'\u00D1', U'\u00AA', U'\u00BA',
    U'\u00BF', U'\u2310', U'\u00AC', U'\u00BD', U'\u00BC', U'\u00A1', U'\u00AB', U'\u00BB',
    // 0xB0
    U'\u2591', U'\u2592', U'\u2593', U'\u2502', U'\u2524', U'\u2561', U'\u2562', U'\u2556',
    U'\u2555', U'\u2563', U'\u2551', U'\u2557', U'\u255D', U'\u255C', U'\u255B', U'\u2510',
    // 0xC0
    U'\u2514', U'\u2534', U'\u252C', U'\u251C', U'\u2500', U'\u253C', U'\u255E', U'\u255F',
    U'\u255A', U'\u2554', U'\u2569', U'\u2566', U'\u2560', U'\u2550', U'\u256C', U'\u2567',
    // 0xD0
    U'\u2568', U'\u2564', U'\u2565', U'\u2559', U'\u2558', U'\u2552', U'\u2553', U'\u256B',
    U'\u256A', U'\u2518', U'\u250C', U'\u2588', U'\u2584', U'\u258C', U'\u2590', U'\u2580',
    // 0xE0
    U'\u03B1', U'\u00DF', U'\u0393', U'\u03C0', U'\u03A3', U'\u03C3', U'\u00B5', U'\u03C4',
    U'\u03A6', U'\u0398', U'\u03A9', U'\u03B4', U'\u221E', U'\u03C6', U'\u03B5', U'\u2229',
    // 0xF0
    U'\u2261', U'\u00B1', U'\u2265', U'\u2264', U'\u2320', U'\u2321', U'\u00F7', U'\u2248',
    U'\u00B0', U'\u2219', U'\u00B7', U'\u221A', U'\u207F', U'\u00B2', U'\u25A0', U'\u00A0',
};
// clang-format on

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

// Every byte has a glyph: the two tables, plain ASCII and the single glyph for 0x7F cover 0 to
// 0xFF without a gap. The argument must be unsigned, so a plain char is cast first, as
// appendPcText does.
char32_t pcGlyph(unsigned char ch)
{
    if (ch < 0x20) return LOW_GLYPHS[ch];
    if (ch < 0x7F) return ch;
    if (ch == 0x7F) return HOUSE;
    return HIGH_GLYPHS[ch - 0x80u];
}

char32_t asciiGlyph(unsigned char ch) { return ch >= 0x20 && ch < 0x7F ? ch : U'?'; }

// The reverse of pcGlyph for printable ASCII and the upper half only. Control codes, the pictures
// in LOW_GLYPHS and the glyph for 0x7F all give no value. U+00E9, for one, stands at index 2 and
// so gives 0x82.
std::optional<unsigned char> pcCharFor(char32_t glyph)
{
    if (glyph >= 0x20 && glyph < 0x7F) return static_cast<unsigned char>(glyph);
    for (std::size_t i = 0; i < HIGH_GLYPHS.size(); ++i)
        if (HIGH_GLYPHS[i] == glyph) return static_cast<unsigned char>(0x80 + i);
    return std::nullopt;
}

// Each range takes the shortest form that holds the glyph: a lead byte with the top bits, then six
// bits to each following byte. U+2502 becomes E2 94 82. The glyph must be a valid code point, as
// those from pcGlyph are.
void appendUtf8(std::string& out, char32_t glyph)
{
    char bytes[4];
    std::size_t length = 0;
    const auto byte = [&](char32_t value) { bytes[length++] = static_cast<char>(value); };
    if (glyph < 0x80) {
        byte(glyph);
    } else if (glyph < 0x800) {
        byte(0xC0 | (glyph >> 6));
        byte(0x80 | (glyph & 0x3F));
    } else if (glyph < 0x10000) {
        byte(0xE0 | (glyph >> 12));
        byte(0x80 | ((glyph >> 6) & 0x3F));
        byte(0x80 | (glyph & 0x3F));
    } else {
        byte(0xF0 | (glyph >> 18));
        byte(0x80 | ((glyph >> 12) & 0x3F));
        byte(0x80 | ((glyph >> 6) & 0x3F));
        byte(0x80 | (glyph & 0x3F));
    }
    out.append(bytes, length);
}

void appendPcText(std::string& out, std::string_view cells)
{
    // Most of the game's text is printable ASCII, which stands for itself: a run of it goes
    // out whole, and only the other bytes one glyph at a time.
    const auto asItself = [](char ch) { return ch >= 0x20 && ch < 0x7F; };
    // Each pass writes one run, which may be empty, and the one byte that ended it. For the bytes
    // 61 62 C4 63 the first pass writes "ab" and U+2500, the second "c", and then it returns.
    while (!cells.empty()) {
        const auto run = static_cast<std::size_t>(
            std::find_if_not(cells.begin(), cells.end(), asItself) - cells.begin());
        out.append(cells.substr(0, run));
        // The run reached the end, so there is no byte at cells[run] to look up.
        if (run == cells.size()) return;
        appendUtf8(out, pcGlyph(static_cast<unsigned char>(cells[run])));
        cells.remove_prefix(run + 1);
    }
}

// Reads one character from the front. INCOMPLETE comes with length 0 and asks for more bytes,
// while INVALID has a length of at least 1, so a caller that skips by it moves on every time.
Utf8Char decodeUtf8(std::string_view bytes)
{
    using Status = Utf8Char::Status;
    if (bytes.empty()) return {Status::INCOMPLETE, 0, 0};
    const auto lead = static_cast<unsigned char>(bytes[0]);
    if (lead < 0x80) return {Status::COMPLETE, lead, 1};

    std::size_t length = 0;
    char32_t glyph = 0;
    char32_t smallest = 0;  // anything below this was spelt too long
    if ((lead & 0xE0) == 0xC0) {
        length = 2, glyph = lead & 0x1Fu, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, glyph = lead & 0x0Fu, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, glyph = lead & 0x07u, smallest = 0x10000;
    } else {
        // A continuation byte with no lead before it, or a byte from 0xF8 up, begins no character
        // and is skipped alone.
        return {Status::INVALID, 0, 1};
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (i >= bytes.size()) return {Status::INCOMPLETE, 0, 0};
        const auto next = static_cast<unsigned char>(bytes[i]);
        // The length stops short of the byte that did not fit, which may begin a character of its
        // own: after E2 41, only E2 is dropped and 41 is then read as "A".
        if (!isContinuation(next)) return {Status::INVALID, 0, i};
        // For E2 94 82 the value grows from 0x2 to 0x94 and then to 0x2502.
        glyph = (glyph << 6) | (next & 0x3Fu);
    }
    // These can be judged only once all the bits are in: C0 80 is well formed but yields 0, below
    // the 0x80 that two bytes must reach. Surrogates and values past 0x10FFFF go the same way, and
    // the whole sequence is dropped.
    if (glyph < smallest || glyph > 0x10FFFF || (glyph >= 0xD800 && glyph <= 0xDFFF))
        return {Status::INVALID, 0, length};
    return {Status::COMPLETE, glyph, length};
}

}  // namespace vellumore
