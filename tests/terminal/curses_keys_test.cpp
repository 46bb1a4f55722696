// What the keys read from curses mean to the game.
#include "terminal/curses_keys.hpp"

#include <curses.h>
#include <gtest/gtest.h>

#include <string>

#include "e2e/case_name.hpp"

namespace vellumore {
namespace {

using e2e::caseName;
using e2e::PrintTo;  // failing cases are reported by name

using Kind = CursesInput::Kind;

struct KeyCase {
    const char* name;
    int status;  // what get_wch returned
    wint_t code;
    Kind kind;
    Key key;  // for KEY
};

class DecodeCursesKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(DecodeCursesKeyTest, GivesTheGamesKey)
{
    const CursesInput input = decodeCursesKey(GetParam().status, GetParam().code);
    EXPECT_EQ(input.kind, GetParam().kind);
    EXPECT_EQ(input.key, GetParam().key);
}

Key scanned(char code) { return specialKey(code); }

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, DecodeCursesKeyTest, ::testing::Values(
    KeyCase{"Letter",           OK,           L'a',      Kind::KEY,     "a"},
    KeyCase{"Blank",            OK,           L' ',      Kind::KEY,     " "},
    KeyCase{"AccentedLetter",   OK,           L'\u00E9', Kind::KEY,     "\x82"},
    KeyCase{"BlockGlyph",       OK,           L'\u2588', Kind::KEY,     "\xdb"},
    KeyCase{"NoPcCharacter",    OK,           L'\u20AC', Kind::NOTHING, ""},
    KeyCase{"ControlGlyphTyped", OK,          L'\u263A', Kind::NOTHING, ""},
    KeyCase{"CarriageReturn",   OK,           13,        Kind::KEY,     "\r"},
    KeyCase{"LineFeed",         OK,           10,        Kind::KEY,     "\r"},
    KeyCase{"KeypadEnter",      KEY_CODE_YES, KEY_ENTER, Kind::KEY,     "\r"},
    KeyCase{"CtrlH",            OK,           8,         Kind::KEY,     "\x08"},
    KeyCase{"Delete127",        OK,           127,       Kind::KEY,     "\x08"},
    KeyCase{"BackspaceKey",     KEY_CODE_YES, KEY_BACKSPACE, Kind::KEY, "\x08"},
    KeyCase{"Escape",           OK,           27,        Kind::KEY,     "\x1b"},
    KeyCase{"Tab",              OK,           9,         Kind::KEY,     "\t"},
    KeyCase{"CtrlA",            OK,           1,         Kind::KEY,     "\x01"},
    KeyCase{"CtrlCIsTheBreak",  OK,           3,         Kind::BREAK,   ""},
    KeyCase{"Resize",           KEY_CODE_YES, KEY_RESIZE, Kind::RESIZE, ""},
    KeyCase{"Up",               KEY_CODE_YES, KEY_UP,    Kind::KEY,     scanned(scan::UP)},
    KeyCase{"Down",             KEY_CODE_YES, KEY_DOWN,  Kind::KEY,     scanned(scan::DOWN)},
    KeyCase{"Left",             KEY_CODE_YES, KEY_LEFT,  Kind::KEY,     scanned(scan::LEFT)},
    KeyCase{"Right",            KEY_CODE_YES, KEY_RIGHT, Kind::KEY,     scanned(scan::RIGHT)},
    KeyCase{"Home",             KEY_CODE_YES, KEY_HOME,  Kind::KEY,     scanned(scan::HOME)},
    KeyCase{"KeypadHome",       KEY_CODE_YES, KEY_A1,    Kind::KEY,     scanned(scan::HOME)},
    KeyCase{"End",              KEY_CODE_YES, KEY_END,   Kind::KEY,     scanned(scan::END)},
    KeyCase{"KeypadEnd",        KEY_CODE_YES, KEY_C1,    Kind::KEY,     scanned(scan::END)},
    KeyCase{"PageUp",           KEY_CODE_YES, KEY_PPAGE, Kind::KEY,     scanned(scan::PAGE_UP)},
    KeyCase{"PageDown",         KEY_CODE_YES, KEY_C3,    Kind::KEY,     scanned(scan::PAGE_DOWN)},
    KeyCase{"Insert",           KEY_CODE_YES, KEY_IC,    Kind::KEY,     scanned(scan::INSERT)},
    KeyCase{"Delete",           KEY_CODE_YES, KEY_DC,    Kind::KEY,     scanned(scan::DELETE)},
    KeyCase{"F1",               KEY_CODE_YES, KEY_F(1),  Kind::KEY,     scanned(scan::F1)},
    KeyCase{"F10",              KEY_CODE_YES, KEY_F(10), Kind::KEY,     scanned(scan::F10)},
    KeyCase{"F11",              KEY_CODE_YES, KEY_F(11), Kind::KEY,     scanned(scan::F11)},
    KeyCase{"F12",              KEY_CODE_YES, KEY_F(12), Kind::KEY,     scanned(scan::F12)},
    KeyCase{"ShiftedF1",        KEY_CODE_YES, KEY_F(13), Kind::NOTHING, ""},
    KeyCase{"F0",               KEY_CODE_YES, KEY_F0,    Kind::NOTHING, ""},
    KeyCase{"Mouse",            KEY_CODE_YES, KEY_MOUSE, Kind::NOTHING, ""},
    KeyCase{"Nothing",          ERR,          0,         Kind::NOTHING, ""}),
    caseName<KeyCase>);
// clang-format on

}  // namespace
}  // namespace vellumore
