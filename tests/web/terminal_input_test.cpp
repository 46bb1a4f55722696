// The terminal widget's text for the keys pressed, in the game's form.
#include "web/terminal_input.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vellumore {
namespace {

// Takes a break's place in the list of keys, so that one comparison covers both the keys and where
// the break came among them.
constexpr const char* BREAK = "<break>";

// Each input as its key, or BREAK.
std::vector<std::string> decoded(std::string_view text)
{
    std::vector<std::string> keys;
    for (const TerminalInput& input : decodeTerminalInput(text))
        keys.push_back(input.kind == TerminalInput::Kind::BREAK ? BREAK : input.key);
    return keys;
}

// The name becomes part of the test's name, so it must be unique and made of letters and digits.
// The keys are expected in full and in order: a key too many fails as surely as one missing.
struct Row {
    const char* name;
    std::string text;
    std::vector<std::string> keys;
};

// GoogleTest finds this by the argument's type and prints the name instead of the row's raw bytes.
void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

class TerminalInputTest : public ::testing::TestWithParam<Row> {};

TEST_P(TerminalInputTest, GivesTheGamesKeys)
{
    EXPECT_EQ(decoded(GetParam().text), GetParam().keys);
}

const std::string UP = specialKey(scan::UP), LEFT = specialKey(scan::LEFT);

// In SequencesAmongCharacters seven inputs give five keys: "\x1b[1;5A" and "\x1b[15;2~" are
// consumed whole and yield nothing. After an escape a character is dropped with all its bytes, so
// "\x1bxy" leaves only "y". The literal in BrokenUtf8IsSkipped is in two parts because "\xffa"
// would be read as a single hex escape.
INSTANTIATE_TEST_SUITE_P(
    Table, TerminalInputTest,
    ::testing::Values(Row{"Letters", "go n", {"g", "o", " ", "n"}},
                      Row{"EnterAsTheWidgetSendsIt", "\r", {"\r"}},
                      Row{"ALineFeedOfAPasteIsEnter", "n\n", {"n", "\r"}},
                      Row{"BackspaceAsDelAndAsCtrlH", "\x7f\x08", {"\x08", "\x08"}},
                      Row{"ALoneEscape", "\x1b", {"\x1b"}},
                      Row{"TwoEscapes", "\x1b\x1b", {"\x1b", "\x1b"}},
                      Row{"CtrlCIsTheBreakKey", "a\x03", {"a", BREAK}},
                      Row{"TabAndCtrlLettersAsTheyCome", "\t\x01", {"\t", "\x01"}},
                      // Which sequence is which key is the shared decoder's; here, that
                      // keys and characters follow each other as they were typed.
                      Row{"SequencesAmongCharacters",
                          "\x1b[Ax\x1bOD\x1b[1;5A\x1b[15;2~y\x1b[3~",
                          {UP, "x", LEFT, "y", specialKey(scan::DELETE)}},
                      Row{"ASequenceBrokenOffLeavesTheEnter", "\x1b[\rn", {"\r", "n"}},
                      Row{"AltAndACharacterMeansNothing", "\x1bxy\x1b\xc3\xa9z", {"y", "z"}},
                      Row{"PcGlyphsTypedInUnicode", "\xc3\xa9\xe2\x96\x91", {"\x82", "\xb0"}},
                      Row{"CharactersThePcCannotShow", "\xe2\x82\xac\xf0\x9f\x98\x80.", {"."}},
                      Row{"BrokenUtf8IsSkipped",
                          "\xff"
                          "a\xc3",
                          {"a"}},
                      Row{"ACutOffSequence", "k\x1b[1;", {"k"}}),
    [](const ::testing::TestParamInfo<Row>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace vellumore
