// Bytes to keys as the plain host and the page read them: each input whole, and split
// between two reads at every point, gives the same keys.
#include "pcscreen/key_decoder.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/case_name.hpp"

namespace vellumore {
namespace {

using testing::caseName;
using testing::PrintTo;  // failing cases are reported by name

constexpr const char* BREAK = "<break>";
constexpr const char* SUSPEND = "<suspend>";
constexpr const char* REDRAW = "<redraw>";
// The editing bytes are set here because a terminal chooses its own. With these values 0x7f reads
// as backspace (\x08), 0x15 as Escape, 0x17 as Alt+Backspace and 0x1a as SUSPEND. A table case
// that uses those bytes depends on these numbers, so change both together.
const KeyDecoder::Options KEYBOARD{
    .breakKey = true,
    .escapeSequences = true,
    .keyboard = EditingCharacters{.erase = 0x7f, .kill = 0x15, .wordErase = 0x17, .suspend = 0x1a}};
// With everything switched off, 0x03 and 0x15 come through as plain characters and "\x1b[A" gives
// three keys. Line ends are still joined: "\r\n" is one Enter here too.
const KeyDecoder::Options PIPE{.breakKey = false, .escapeSequences = false, .keyboard = {}};

struct DecoderCase {
    const char* name;
    // Built from a literal, so a zero byte inside a case would end its input there.
    std::string bytes;
    std::vector<std::string> keys;  // each key, or BREAK
    // A case that names no options is read as from the keyboard; the pipe cases give PIPE as their
    // fourth value.
    KeyDecoder::Options options = KEYBOARD;
};

// Appends and never clears, so the keys of several reads add up in one list in the order they
// came.
void collect(std::vector<TypedKey> typed, std::vector<std::string>& keys)
{
    for (const TypedKey& key : typed) {
        switch (key.kind) {
            case TypedKey::Kind::BREAK:
                keys.push_back(BREAK);
                break;
            case TypedKey::Kind::SUSPEND:
                keys.push_back(SUSPEND);
                break;
            case TypedKey::Kind::REDRAW:
                keys.push_back(REDRAW);
                break;
            default:
                keys.push_back(key.key);
        }
    }
}

// The keys of the reads, and of the end of the input after them.
std::vector<std::string> decoded(KeyDecoder::Options options, std::vector<std::string_view> reads)
{
    // A new decoder for each call, so nothing held back by one split can reach the next. Within a
    // call all reads share it, since a sequence or a CR LF pair may begin in one read and end in
    // another.
    KeyDecoder decoder(options);
    std::vector<std::string> keys;
    for (const std::string_view bytes : reads) collect(decoder.decode(bytes), keys);
    // Without this last step a trailing Escape would be missing: "a\x1b" gives a from the read,
    // and the Escape only once the input is known to be over. A sequence cut off, as in
    // "k\x1b[1;", adds nothing.
    collect(decoder.flush(), keys);
    return keys;
}

class KeyDecoderTest : public ::testing::TestWithParam<DecoderCase> {};

TEST_P(KeyDecoderTest, GivesTheKeysWholeAndSplitAtEveryPoint)
{
    const DecoderCase& c = GetParam();
    EXPECT_EQ(decoded(c.options, {c.bytes}), c.keys);
    const std::string_view bytes = c.bytes;
    // Both parts hold at least one byte, so one-byte inputs are not split. For "ab\r\nc" the split
    // after byte 3 parts the CR from its LF, and the two must still make a single Enter.
    for (std::size_t split = 1; split < bytes.size(); ++split) {
        EXPECT_EQ(decoded(c.options, {bytes.substr(0, split), bytes.substr(split)}), c.keys)
            << "split after byte " << split;
    }
}

// Enter is expected as CR whichever line end was sent.
const std::string ENTER = "\r", ESCAPE = "\x1b", UP = specialKey(scan::UP),
                  LEFT = specialKey(scan::LEFT), HOME = specialKey(scan::HOME),
                  END = specialKey(scan::END);

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, KeyDecoderTest, ::testing::Values(
    DecoderCase{"Letters",                "go n",               {"g", "o", " ", "n"}},
    DecoderCase{"CrLfIsOneEnter",         "ab\r\nc",            {"a", "b", ENTER, "c"}},
    DecoderCase{"LoneCr",                 "a\rb",               {"a", ENTER, "b"}},
    DecoderCase{"LoneLf",                 "a\n\n",              {"a", ENTER, ENTER}},
    DecoderCase{"CrCrIsTwoEnters",        "\r\r\n",             {ENTER, ENTER}},
    DecoderCase{"LfCrIsTwoEnters",        "\n\r",               {ENTER, ENTER}},
    DecoderCase{"BackspaceAsDelAndCtrlH", "\x7f\x08",           {"\x08", "\x08"}},
    DecoderCase{"TabAndNoOtherCtrlLetter", "\t\x01\x02\x04", {"\t"}},
    DecoderCase{"TheTerminalsEditingKeys", "a\x15\x17\x1a\x0c", {"a", ESCAPE,
                                          specialKey(scan::ALT_BACKSPACE), SUSPEND, REDRAW}},
    DecoderCase{"LoneEscapeAtTheEnd",     "a\x1b",              {"a", ESCAPE}},
    DecoderCase{"TwoEscapes",             "\x1b\x1b",           {ESCAPE, ESCAPE}},
    DecoderCase{"AltAndALetterIsEscapeAndTheLetter", "\x1bxy\x1b\xc3\xa9",
                                          {ESCAPE, "x", "y", ESCAPE, "\x82"}},
    DecoderCase{"UpInBothForms",          "\x1b[A\x1bOA",       {UP, UP}},
    DecoderCase{"LeftInBothForms",        "\x1b[D\x1bOD",       {LEFT, LEFT}},
    DecoderCase{"HomeAndEnd",             "\x1b[H\x1b[F\x1b[1~\x1b[4~\x1bOH\x1bOF",
                                          {HOME, END, HOME, END, HOME, END}},
    DecoderCase{"SequencesAmongCharacters", "\x1b[Ax\x1b[1;5A\x1b[15;2~y\x1b[3~",
                                          {UP, "x", "y", specialKey(scan::DELETE)}},
    DecoderCase{"BrokenOffSequenceLeavesTheEnter", "\x1b[\rn", {ENTER, "n"}},
    DecoderCase{"CutOffSequenceAtTheEnd", "k\x1b[1;",           {"k"}},
    // A terminal's answer longer than any key's sequence: noise, however the reads cut it.
    DecoderCase{"LongSequenceIsNoise",    "a\x1b[?64;1;2;6;9;15;16;22c" "b", {"a", "b"}},
    DecoderCase{"LongSequenceCutOffAtTheEnd", "a\x1b[?64;1;2;6;9;15;16;22", {"a"}},
    DecoderCase{"LongSequenceBrokenOffAfterItsIntermediates", "a\x1b[5%%%%%%%%%%%%%%%%<b",
                                          {"a", "<", "b"}},
    DecoderCase{"PcGlyphsInUnicode",      "\xc3\xa9\xe2\x96\x91", {"\x82", "\xb0"}},
    DecoderCase{"CharactersThePcLacks",   "\xe2\x82\xac\xf0\x9f\x98\x80.", {"."}},
    DecoderCase{"InvalidUtf8IsSkipped",   "\xff" "a\xc3(\xe2\x82" "b\xc3", {"a", "(", "b"}},
    DecoderCase{"CtrlCIsTheBreakKey",     "a\x03" "b",          {"a", BREAK, "b"}},
    // Bytes from a pipe: Ctrl+C's is a character, and Escape is a key of its own.
    DecoderCase{"CtrlCIsACharacter",      "a\x03",              {"a", "\x03"}, PIPE},
    DecoderCase{"CtrlLettersAreCharacters", "\x01\x15\x17\x1a\x0c", {"\x01", "\x15", "\x17",
                                          "\x1a", "\x0c"}, PIPE},
    DecoderCase{"EscapeIsNoSequence",     "\x1b[A",             {ESCAPE, "[", "A"}, PIPE},
    DecoderCase{"CrLfFromAPipe",          "a\r\n\n",            {"a", ENTER, ENTER}, PIPE}
), caseName<DecoderCase>);
// clang-format on

TEST(KeyDecoder, HoldsAnEscapeUntilItsSequenceComesOrNothingWill)
{
    KeyDecoder decoder(KEYBOARD);
    EXPECT_TRUE(decoder.decode("\x1b").empty());
    // No key has come out, yet the decoder reports that it is waiting.
    EXPECT_TRUE(decoder.holdsEscape());
    std::vector<std::string> keys;
    collect(decoder.decode("[A"), keys);
    EXPECT_EQ(keys, std::vector<std::string>{UP});
    EXPECT_FALSE(decoder.holdsEscape());
    EXPECT_TRUE(decoder.decode("\x1b").empty());
    // The flush must come before the next read. It gives up the held Escape as a key, so the "[A"
    // that follows is two characters; without it the same bytes would complete a second UP. The
    // list still starts with the UP collected earlier.
    collect(decoder.flush(), keys);
    collect(decoder.decode("[A"), keys);
    EXPECT_EQ(keys, (std::vector<std::string>{UP, ESCAPE, "[", "A"}));
}

}  // namespace
}  // namespace vellumore
