// The PC glyphs both ways, and UTF-8 read from the front of what the keyboard sent.
#include "pcscreen/pc_charset.hpp"

#include <gtest/gtest.h>

#include <string>

#include "support/case_name.hpp"

namespace vellumore {
namespace {

using testing::caseName;
using testing::PrintTo;  // failing cases are reported by name

using Status = Utf8Char::Status;

struct Utf8Case {
    const char* name;
    std::string bytes;
    Status status;
    char32_t glyph;      // when COMPLETE
    std::size_t length;  // when COMPLETE or INVALID: the bytes to take or to drop
};

class DecodeUtf8Test : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(DecodeUtf8Test, ReadsOneCharacterFromTheFront)
{
    const Utf8Char read = decodeUtf8(GetParam().bytes);
    EXPECT_EQ(read.status, GetParam().status);
    if (GetParam().status == Status::COMPLETE) {
        EXPECT_EQ(read.glyph, GetParam().glyph);
    }
    if (GetParam().status != Status::INCOMPLETE) {
        EXPECT_EQ(read.length, GetParam().length);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, DecodeUtf8Test, ::testing::Values(
    Utf8Case{"Ascii",                 "ab",                 Status::COMPLETE,   U'a',      1},
    Utf8Case{"TwoBytes",              "\xc3\xa9x",          Status::COMPLETE,   U'\u00E9', 2},
    Utf8Case{"ThreeBytes",            "\xe2\x98\xba",       Status::COMPLETE,   U'\u263A', 3},
    Utf8Case{"FourBytes",             "\xf0\x9f\x98\x80",   Status::COMPLETE,   U'\U0001F600', 4},
    Utf8Case{"LargestCodePoint",      "\xf4\x8f\xbf\xbf",   Status::COMPLETE,   U'\U0010FFFF', 4},
    // a character split across two reads: its first part waits for the rest
    Utf8Case{"Empty",                 "",                   Status::INCOMPLETE, 0, 0},
    Utf8Case{"FirstOfTwo",            "\xc3",               Status::INCOMPLETE, 0, 0},
    Utf8Case{"TwoOfThree",            "\xe4\xb8",           Status::INCOMPLETE, 0, 0},
    Utf8Case{"ThreeOfFour",           "\xf0\x9f\x98",       Status::INCOMPLETE, 0, 0},
    // what can begin no character is one byte to drop
    Utf8Case{"LoneContinuation",      "\x80" "a",           Status::INVALID,    0, 1},
    Utf8Case{"Csi8Bit",               "\x9b" "a",           Status::INVALID,    0, 1},
    Utf8Case{"ByteFF",                "\xff" "a",           Status::INVALID,    0, 1},
    Utf8Case{"FiveByteLead",          "\xf8\x88\x80\x80\x80", Status::INVALID,  0, 1},
    // a sequence broken off drops what came before the byte that broke it, not that byte
    Utf8Case{"BrokenAfterLead",       "\xe4" "c",           Status::INVALID,    0, 1},
    Utf8Case{"BrokenAfterTwo",        "\xe4\xb8" "c",       Status::INVALID,    0, 2},
    // whole sequences that stand for no character are dropped whole
    Utf8Case{"OverlongSlash",         "\xc0\xaf",           Status::INVALID,    0, 2},
    Utf8Case{"OverlongThreeBytes",    "\xe0\x80\xaf",       Status::INVALID,    0, 3},
    Utf8Case{"OverlongFourBytes",     "\xf0\x80\x80\xaf",   Status::INVALID,    0, 4},
    Utf8Case{"Surrogate",             "\xed\xa0\x80",       Status::INVALID,    0, 3},
    Utf8Case{"LastSurrogate",         "\xed\xbf\xbf",       Status::INVALID,    0, 3},
    Utf8Case{"BeyondUnicode",         "\xf4\x90\x80\x80",   Status::INVALID,    0, 4}),
    caseName<Utf8Case>);
// clang-format on

TEST(Utf8Test, WhatIsWrittenReadsBackAsTheSameCharacter)
{
    for (char32_t glyph :
         {U'\u007F', U'\u0080', U'\u07FF', U'\u0800', U'\uFFFD', U'\U00010000', U'\U0010FFFF'}) {
        std::string bytes;
        appendUtf8(bytes, glyph);
        const Utf8Char read = decodeUtf8(bytes);
        EXPECT_EQ(read.status, Status::COMPLETE) << static_cast<unsigned>(glyph);
        EXPECT_EQ(read.glyph, glyph);
        EXPECT_EQ(read.length, bytes.size());
    }
}

struct GlyphCase {
    unsigned char cell;
    char32_t glyph;
    char32_t ascii;
};

class PcGlyphTest : public ::testing::TestWithParam<GlyphCase> {};

TEST_P(PcGlyphTest, ShowsTheCellAsAPcScreenDoes)
{
    EXPECT_EQ(pcGlyph(GetParam().cell), GetParam().glyph);
    EXPECT_EQ(asciiGlyph(GetParam().cell), GetParam().ascii);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, PcGlyphTest, ::testing::Values(
    GlyphCase{0x00, U' ',      U'?'},  // blank on a PC, but no character to a terminal
    GlyphCase{0x01, U'\u263A', U'?'},
    GlyphCase{0x07, U'\u2022', U'?'},  // the bell rings nothing
    GlyphCase{0x09, U'\u25CB', U'?'},  // nor does the tab move
    GlyphCase{0x0A, U'\u25D9', U'?'},
    GlyphCase{0x1B, U'\u2190', U'?'},  // nor does Escape begin a sequence
    GlyphCase{0x1F, U'\u25BC', U'?'},
    GlyphCase{0x20, U' ',      U' '},
    GlyphCase{0x41, U'A',      U'A'},
    GlyphCase{0x7E, U'~',      U'~'},
    GlyphCase{0x7F, U'\u2302', U'?'},
    GlyphCase{0x80, U'\u00C7', U'?'},
    GlyphCase{0x82, U'\u00E9', U'?'},
    GlyphCase{0xB0, U'\u2591', U'?'},
    GlyphCase{0xDB, U'\u2588', U'?'},
    GlyphCase{0xE1, U'\u00DF', U'?'},
    GlyphCase{0xFF, U'\u00A0', U'?'}));
// clang-format on

TEST(PcCharForTest, EveryGlyphAboveAsciiTypesItsOwnCell)
{
    for (int cell = 0x80; cell <= 0xFF; ++cell) {
        const auto typed = pcCharFor(pcGlyph(static_cast<unsigned char>(cell)));
        ASSERT_TRUE(typed.has_value()) << cell;
        EXPECT_EQ(*typed, cell);
    }
}

TEST(PcCharForTest, PrintableAsciiIsItselfAndNothingTypesAControlCell)
{
    EXPECT_EQ(pcCharFor(U' '), ' ');
    EXPECT_EQ(pcCharFor(U'z'), 'z');
    EXPECT_EQ(pcCharFor(U'~'), '~');
    // the glyphs that a PC shows for its control cells must not act as them when typed
    for (char32_t glyph : {U'\u263A', U'\u25CB', U'\u2190', U'\u2302', U'\0', U'\t', U'\x7F'})
        EXPECT_FALSE(pcCharFor(glyph).has_value()) << static_cast<unsigned>(glyph);
    // and a character the PC does not have is no cell at all
    EXPECT_FALSE(pcCharFor(U'\u20AC').has_value());
    EXPECT_FALSE(pcCharFor(U'\U0001F600').has_value());
}

TEST(PcTextTest, CellsGoOutAsUtf8)
{
    std::string out = ">";
    appendPcText(out, std::string("a\x01\x82", 3));
    EXPECT_EQ(out, ">a\xe2\x98\xba\xc3\xa9");
}

}  // namespace
}  // namespace vellumore
