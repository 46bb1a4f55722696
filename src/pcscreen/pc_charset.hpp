// The PC character set (code page 437) as Unicode glyphs, and UTF-8 both ways.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vellumore {

// The glyph a PC screen shows for a cell byte. Control bytes and 0x7F have visible glyphs
// too (a smiling face, a note, a house...), so nothing stored on the screen can act on a
// terminal; byte 0 shows as a blank.
char32_t pcGlyph(unsigned char ch);

// The same for a terminal that cannot show Unicode: printable ASCII as itself, every other
// byte as a question mark.
char32_t asciiGlyph(unsigned char ch);

// The cell byte that shows this glyph, for text typed on a Unicode keyboard. Only the
// printable characters are mapped: a typed glyph never becomes a control character.
std::optional<unsigned char> pcCharFor(char32_t glyph);

void appendUtf8(std::string& out, char32_t glyph);

// Appends the glyphs of the cell bytes as UTF-8.
void appendPcText(std::string& out, std::string_view cells);

// One character read from the front of UTF-8 text.
struct Utf8Char {
    enum class Status { COMPLETE, INCOMPLETE, INVALID };
    Status status;
    char32_t glyph;      // when COMPLETE
    std::size_t length;  // bytes taken when COMPLETE or INVALID
};
Utf8Char decodeUtf8(std::string_view bytes);

}  // namespace vellumore
