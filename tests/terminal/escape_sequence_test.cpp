// The keys of a terminal's escape sequences, as plain mode on a terminal reads them.
#include <gtest/gtest.h>

#include "terminal/plain_terminal.hpp"

namespace vellumore {
namespace {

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

INSTANTIATE_TEST_SUITE_P(
    Bytes, EscapeSequences,
    ::testing::Values(SequenceCase{"LoneEscape", "\x1b", 1, ESCAPE},
                      SequenceCase{"EscapeThenALetter", "\x1bx", 1, ESCAPE},
                      SequenceCase{"EscapeTwice", "\x1b\x1b[A", 1, ESCAPE},
                      SequenceCase{"Up", "\x1b[A", 3, specialKey(scan::UP)},
                      SequenceCase{"UpInApplicationMode", "\x1bOA", 3, specialKey(scan::UP)},
                      SequenceCase{"LeftThenMore", "\x1b[Dlook", 3, specialKey(scan::LEFT)},
                      SequenceCase{"Delete", "\x1b[3~", 4, specialKey(scan::DELETE)},
                      SequenceCase{"F1", "\x1bOP", 3, specialKey(scan::F1)},
                      SequenceCase{"F12", "\x1b[24~", 5, specialKey(scan::F12)},
                      // Split between two reads: the rest is still to come.
                      SequenceCase{"OnlyTheIntroducer", "\x1b[", 0, {}},
                      SequenceCase{"HalfANumber", "\x1b[2", 0, {}},
                      SequenceCase{"HalfOfSs3", "\x1bO", 0, {}},
                      // Whole, but no key of the game: taken off the input, and nothing typed.
                      SequenceCase{"ControlUp", "\x1b[1;5A", 6, {}},
                      SequenceCase{"UnknownNumber", "\x1b[99~", 5, {}},
                      SequenceCase{"BrokenOffByEnter", "\x1b[\r", 2, {}},
                      SequenceCase{"EndlessNoise", "\x1b[" + std::string(20, '1'), 22, {}}),
    [](const ::testing::TestParamInfo<SequenceCase>& test) {
        return std::string(test.param.name);
    });

}  // namespace
}  // namespace vellumore
