// The keys of a terminal's escape sequences, as the plain host on a terminal and the
// browser's terminal widget both read them.
#include "pcscreen/escape_keys.hpp"

#include <gtest/gtest.h>

#include <string>

#include "support/case_name.hpp"

namespace vellumore {
namespace {

using testing::caseName;
using testing::PrintTo;  // failing cases are reported by name

struct SequenceCase {
    const char* name;
    std::string bytes;
    std::size_t length;  // 0: wait for more
    Key key;
};

class EscapeSequences : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(EscapeSequences, BecomeTheirKeyOrNothing)
{
    const SequenceCase& c = GetParam();
    const EscapeSequence read = readEscapeSequence(c.bytes);
    EXPECT_EQ(read.length, c.length);
    EXPECT_EQ(read.key, c.key);
}

const Key ESCAPE(1, '\x1b');

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, EscapeSequences, ::testing::Values(
    // No sequence begins here: the Escape key itself, and what follows is left as it is.
    SequenceCase{"LoneEscape",            "\x1b",           1, ESCAPE},
    SequenceCase{"EscapeThenALetter",     "\x1bx",          1, ESCAPE},
    SequenceCase{"EscapeTwice",           "\x1b\x1b[A",     1, ESCAPE},
    // The keys, in the normal mode of the cursor keys and in their application mode.
    SequenceCase{"Up",                    "\x1b[A",         3, specialKey(scan::UP)},
    SequenceCase{"Down",                  "\x1b[B",         3, specialKey(scan::DOWN)},
    SequenceCase{"Right",                 "\x1b[C",         3, specialKey(scan::RIGHT)},
    SequenceCase{"Left",                  "\x1b[D",         3, specialKey(scan::LEFT)},
    SequenceCase{"UpInApplicationMode",   "\x1bOA",         3, specialKey(scan::UP)},
    SequenceCase{"LeftInApplicationMode", "\x1bOD",         3, specialKey(scan::LEFT)},
    SequenceCase{"LeftThenMore",          "\x1b[Dlook",     3, specialKey(scan::LEFT)},
    SequenceCase{"Home",                  "\x1b[H",         3, specialKey(scan::HOME)},
    SequenceCase{"End",                   "\x1b[F",         3, specialKey(scan::END)},
    SequenceCase{"Delete",                "\x1b[3~",        4, specialKey(scan::DELETE)},
    SequenceCase{"PageUp",                "\x1b[5~",        4, specialKey(scan::PAGE_UP)},
    SequenceCase{"F1",                    "\x1bOP",         3, specialKey(scan::F1)},
    SequenceCase{"F5",                    "\x1b[15~",       5, specialKey(scan::F1 + 4)},
    SequenceCase{"F10",                   "\x1b[21~",       5, specialKey(scan::F10)},
    SequenceCase{"F12",                   "\x1b[24~",       5, specialKey(scan::F12)},
    // Split between two reads: the rest is still to come.
    SequenceCase{"OnlyTheIntroducer",     "\x1b[",          0, {}},
    SequenceCase{"HalfANumber",           "\x1b[2",         0, {}},
    SequenceCase{"HalfOfSs3",             "\x1bO",          0, {}},
    SequenceCase{"HalfAModifiedKey",      "\x1b[1;",        0, {}},
    // Whole, but no key of the game: taken off the input, and nothing typed.
    SequenceCase{"ControlUp",             "\x1b[1;5A",      6, {}},
    SequenceCase{"ShiftF5",               "\x1b[15;2~",     7, {}},
    SequenceCase{"UnknownNumber",         "\x1b[99~",       5, {}},
    SequenceCase{"BrokenOffByEnter",      "\x1b[\r",        2, {}},
    SequenceCase{"EndlessNoise",          "\x1b[" + std::string(20, '1'), 22, {}}),
    caseName<SequenceCase>);
// clang-format on

}  // namespace
}  // namespace vellumore
