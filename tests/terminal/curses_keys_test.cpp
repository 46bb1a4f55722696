// What the keys read from curses mean to the game.
#include "terminal/curses_keys.hpp"

#include <curses.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/case_name.hpp"

namespace vellumore {
namespace {

using testing::caseName;
using testing::PrintTo;  // failing cases are reported by name

// What the decoder gave for a run of getch results, one word for each input that is not
// NOTHING: the key's bytes, "<break>", "<resize>", "<suspend>" or "<redraw>".
std::vector<std::string> decodeAll(CursesKeyDecoder& decoder, const std::vector<int>& codes)
{
    std::vector<std::string> got;
    for (int code : codes) {
        const CursesInput input = decoder.decode(code);
        switch (input.kind) {
            case CursesInput::Kind::KEY:
                got.push_back(input.key);
                break;
            case CursesInput::Kind::BREAK:
                got.push_back("<break>");
                break;
            case CursesInput::Kind::RESIZE:
                got.push_back("<resize>");
                break;
            case CursesInput::Kind::SUSPEND:
                got.push_back("<suspend>");
                break;
            case CursesInput::Kind::REDRAW:
                got.push_back("<redraw>");
                break;
            case CursesInput::Kind::NOTHING:
                break;
        }
    }
    return got;
}

// The bytes of a text as getch gives them.
std::vector<int> bytes(std::string_view text)
{
    std::vector<int> codes;
    // The cast is needed because getch gives bytes as 0 to 255: where char is signed, the byte c3
    // would otherwise become -61 and not 195.
    for (char ch : text) codes.push_back(static_cast<unsigned char>(ch));
    return codes;
}

std::string scanned(char code) { return specialKey(code); }

// A terminal's usual settings, as stty shows them: erase ^?, kill ^U, werase ^W, susp ^Z.
constexpr EditingCharacters STTY{.erase = 0x7f, .kill = 0x15, .wordErase = 0x17, .suspend = 0x1a};
// The old Unix settings: erase #, kill @, neither werase nor susp.
constexpr EditingCharacters OLD_STTY{.erase = '#', .kill = '@', .wordErase = 0, .suspend = 0};

struct KeyCase {
    const char* name;
    std::vector<int> codes;
    std::vector<std::string> keys;
    EditingCharacters editing = STTY;
};

// Holds nothing of its own; the rows come from the two tables below, whose prefixes, Keys and
// BrokenText, keep the test names apart.
class CursesKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(CursesKeyTest, GivesTheGamesKeys)
{
    CursesKeyDecoder decoder{true, GetParam().editing};
    EXPECT_EQ(decodeAll(decoder, GetParam().codes), GetParam().keys);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Keys, CursesKeyTest, ::testing::Values(
    KeyCase{"Letters",           bytes("go"),           {"g", "o"}},
    KeyCase{"AccentedLetter",    bytes("\xc3\xa9"),     {"\x82"}},
    KeyCase{"BlockGlyph",        bytes("\xe2\x96\x88"), {"\xdb"}},
    KeyCase{"NoPcCharacter",     bytes("\xe2\x82\xac" "a"), {"a"}},
    // the glyph of a control cell, typed, must not act as that control
    KeyCase{"ControlGlyphTyped", bytes("\xe2\x98\xba"), {}},
    KeyCase{"CarriageReturn",    {13},                  {"\r"}},
    KeyCase{"LineFeed",          {10},                  {"\r"}},
    KeyCase{"KeypadEnter",       {KEY_ENTER},           {"\r"}},
    KeyCase{"CtrlH",             {8},                   {"\x08"}},
    KeyCase{"Delete127",         {127},                 {"\x08"}},
    KeyCase{"BackspaceKey",      {KEY_BACKSPACE},       {"\x08"}},
    KeyCase{"Escape",            {27},                  {"\x1b"}},
    KeyCase{"Tab",               {9},                   {"\t"}},
    KeyCase{"OtherControlsTypeNothing", {1, 2, 4, 0x1c, 0}, {}},
    KeyCase{"KillIsEscape",      {0x15},                {"\x1b"}},
    KeyCase{"WordEraseIsAltBackspace", {0x17},          {scanned(scan::ALT_BACKSPACE)}},
    KeyCase{"SuspendIsTheHosts", {0x1a},                {"<suspend>"}},
    KeyCase{"CtrlLRedraws",      {12},                  {"<redraw>"}},
    KeyCase{"OldSettings",       bytes("a#@\x15\x17\x1a\x7f"), {"a", "\x08", "\x1b", "\x08"}, OLD_STTY},
    KeyCase{"CtrlCIsTheBreak",   {3},                   {"<break>"}},
    KeyCase{"Resize",            {KEY_RESIZE},          {"<resize>"}},
    KeyCase{"Up",                {KEY_UP},              {scanned(scan::UP)}},
    KeyCase{"Down",              {KEY_DOWN},            {scanned(scan::DOWN)}},
    KeyCase{"Left",              {KEY_LEFT},            {scanned(scan::LEFT)}},
    KeyCase{"Right",             {KEY_RIGHT},           {scanned(scan::RIGHT)}},
    KeyCase{"Home",              {KEY_HOME},            {scanned(scan::HOME)}},
    KeyCase{"KeypadHome",        {KEY_A1},              {scanned(scan::HOME)}},
    KeyCase{"End",               {KEY_END},             {scanned(scan::END)}},
    KeyCase{"KeypadEnd",         {KEY_C1},              {scanned(scan::END)}},
    KeyCase{"PageUp",            {KEY_PPAGE},           {scanned(scan::PAGE_UP)}},
    KeyCase{"KeypadPageDown",    {KEY_C3},              {scanned(scan::PAGE_DOWN)}},
    KeyCase{"Insert",            {KEY_IC},              {scanned(scan::INSERT)}},
    KeyCase{"Delete",            {KEY_DC},              {scanned(scan::DELETE)}},
    KeyCase{"F1",                {KEY_F(1)},            {scanned(scan::F1)}},
    KeyCase{"F10",               {KEY_F(10)},           {scanned(scan::F10)}},
    KeyCase{"F11",               {KEY_F(11)},           {scanned(scan::F11)}},
    KeyCase{"F12",               {KEY_F(12)},           {scanned(scan::F12)}},
    KeyCase{"ShiftedF1",         {KEY_F(13)},           {}},
    KeyCase{"F0",                {KEY_F0},              {}},
    KeyCase{"Mouse",             {KEY_MOUSE},           {}}),
    caseName<KeyCase>);

// A burst of keys with bytes in it that are no UTF-8: only those bytes are lost.
INSTANTIATE_TEST_SUITE_P(BrokenText, CursesKeyTest, ::testing::Values(
    KeyCase{"ByteFF",            bytes("ab\xff" "cde"),     {"a", "b", "c", "d", "e"}},
    KeyCase{"Csi8Bit",           bytes("ab\x9b" "cde"),     {"a", "b", "c", "d", "e"}},
    KeyCase{"LoneContinuation",  bytes("ab\x80" "cde"),     {"a", "b", "c", "d", "e"}},
    KeyCase{"OverlongSlash",     bytes("ab\xc0\xaf" "cde"), {"a", "b", "c", "d", "e"}},
    KeyCase{"Surrogate",         bytes("a\xed\xa0\x80" "c"), {"a", "c"}},
    KeyCase{"CutShort",          bytes("ab\xe4\xb8" "cde"), {"a", "b", "c", "d", "e"}},
    KeyCase{"CutShortByALead",   bytes("\xe4\xc3\xa9"),     {"\x82"}},
    KeyCase{"CutShortByAKey",    {0xe4, 0xb8, KEY_UP, 0xa9, 'a'}, {scanned(scan::UP), "a"}},
    KeyCase{"EscapeAfterBroken", bytes("\xe4\x1b"),         {"\x1b"}},
    KeyCase{"CtrlCAfterBroken",  bytes("\xc3\x03"),         {"<break>"}}),
    caseName<KeyCase>);
// clang-format on

TEST(CursesKeyTest, ACharacterSplitAcrossReadsComesWhole)
{
    CursesKeyDecoder decoder{true, STTY};
    EXPECT_EQ(decodeAll(decoder, bytes("caf\xc3")), (std::vector<std::string>{"c", "a", "f"}));
    EXPECT_EQ(decodeAll(decoder, bytes("\xa9!")), (std::vector<std::string>{"\x82", "!"}));
}

TEST(CursesKeyTest, WithoutUnicodeEachByteIsACharacterOfTheLocale)
{
    // The C locale has only ASCII: the bytes beyond it belong to no character.
    CursesKeyDecoder decoder{false, STTY};
    EXPECT_EQ(decodeAll(decoder, bytes("a\xc3\xa9"
                                       "b\x03")),
              (std::vector<std::string>{"a", "b", "<break>"}));
}

}  // namespace
}  // namespace vellumore
