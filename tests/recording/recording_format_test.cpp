// The recording's lines: every event reads back as it was written, ticks to the very bit,
// and a line the format does not allow is no event.
#include "recording/recording_format.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace vellumore {

namespace {

using Kind = RecordingEvent::Kind;

RecordingEvent event(Kind kind)
{
    RecordingEvent e;
    e.kind = kind;
    return e;
}

// Sets ticks for the CLOCK, ROLL and WAIT events; every other field keeps its default, so a round
// trip also shows that parsing leaves them alone.
RecordingEvent withTicks(Kind kind, double ticks)
{
    RecordingEvent e = event(kind);
    e.ticks = ticks;
    return e;
}

// Equality field by field. Ticks are compared as bytes because == would let 0.0 pass for -0.0. A
// field added to RecordingEvent needs adding here too, or the round trip would not notice its
// loss.
bool sameEvent(const RecordingEvent& a, const RecordingEvent& b)
{
    return a.kind == b.kind && a.key == b.key &&
           std::memcmp(&a.ticks, &b.ticks, sizeof a.ticks) == 0 && a.quiet == b.quiet &&
           a.bytes == b.bytes && a.errorNumber == b.errorNumber && a.position == b.position;
}

// Collects events of many kinds, then sends each through formatEvent and parseEvent and compares
// the result with the original. push_back copies, so one variable is altered and pushed again for
// the next case.
TEST(RecordingFormat, EveryEventReadsBackAsItWasWritten)
{
    std::vector<RecordingEvent> events;
    RecordingEvent key = event(Kind::KEY);
    key.key = "g";
    events.push_back(key);
    key.key = specialKey(scan::F12);  // a scan code above 127
    events.push_back(key);
    // 0xE9 is negative where char is signed; it must still come back as the same byte.
    key.key = std::string(1, static_cast<char>(0xE9));
    events.push_back(key);
    // The count and character are given because a plain "\0" literal would make an empty string,
    // not one NUL byte.
    key.key = std::string(1, '\0');  // Ctrl+Space, or a NUL byte in piped input
    events.push_back(key);
    events.push_back(event(Kind::NO_KEY));
    events.push_back(event(Kind::SAVED));
    RecordingEvent brk = event(Kind::BREAK);
    // Too large for 32 bits, so a narrower counter on either side would show.
    brk.quiet = 123456789012ull;
    events.push_back(brk);
    RecordingEvent load = event(Kind::LOAD);
    // The length 7 keeps the bytes from the NUL on. Bytes are written as lowercase hexadecimal
    // pairs, here 2031200d0a00ff, which is how spaces and line ends survive inside a line.
    load.bytes = std::string(" 1 \r\n\0\xff", 7);
    events.push_back(load);
    // A load that read nothing is still an event, with no digits to show for it.
    load.bytes.clear();
    events.push_back(load);
    RecordingEvent failed = event(Kind::LOAD_FAILED);
    failed.errorNumber = 53;
    failed.position = 1211;
    events.push_back(failed);
    failed.kind = Kind::SAVE_FAILED;
    failed.errorNumber = 61;
    events.push_back(failed);
    // Ticks as the clocks give them: any double must come back to the bit.
    for (double ticks : {0.0, 0.1, 1.0 / 3, 1573039.9999999998, TICKS_PER_DAY, 5e-324, 1e300,
                         std::nextafter(18.2, 0.0), std::numeric_limits<double>::max(), -2.5}) {
        events.push_back(withTicks(Kind::CLOCK, ticks));
        events.push_back(withTicks(Kind::ROLL, ticks));
        // A negative wait is refused by the parser, so -2.5 is tried only as a clock reading and a
        // roll.
        if (ticks >= 0) events.push_back(withTicks(Kind::WAIT, ticks));
    }
    for (const RecordingEvent& written : events) {
        const std::string line = formatEvent(written);
        const auto read = parseEvent(line);
        // Stops the test here on a refusal, since the next line dereferences the result.
        ASSERT_TRUE(read.has_value()) << line;
        EXPECT_TRUE(sameEvent(*read, written)) << line << " reads back as " << formatEvent(*read);
        // A line end inside the text would split one event into two when the recording is read
        // line by line.
        EXPECT_EQ(line.find_first_of("\n\r"), std::string::npos) << line;
    }
}

TEST(RecordingFormat, TicksAreWrittenAsPrintfsShortestGeneralForm)
{
    // The text the C library gives: "%.*g" with the fewest digits from 15 on that strtod
    // reads back as the same double.
    auto printfText = [](double ticks) {
        char text[40];
        // 17 digits bring back any finite double, so the loop always ends on a faithful text.
        // Starting at 15 matters: 5e-324 is expected as 4.94065645841247e-324, not as the shorter
        // 5e-324.
        for (int digits = 15; digits <= 17; ++digits) {
            std::snprintf(text, sizeof text, "%.*g", digits, ticks);
            if (std::strtod(text, nullptr) == ticks) break;
        }
        return std::string(text);
    };
    // Several values sit where the general form changes shape: 1e-4 gives 0.0001 but 1e-5 gives
    // 1e-05, and 123456789012345 stays plain while 1e15 gives 1e+15.
    std::vector<double> values = {0.0,     -0.0,
                                  0.1,     1e-4,
                                  1e-5,    123456789012345.0,
                                  1e15,    1e16,
                                  1e17,    0.3,
                                  5e-324,  1e300,
                                  1e-300,  2.5e-5,
                                  99999.5, std::numeric_limits<double>::max()};
    // The seed is fixed and the standard defines this generator's sequence, so a failing value
    // turns up again on the next run.
    std::mt19937_64 random(1573040);
    for (int i = 0; i < 2000; ++i) {
        // The mask clears the sign and the lowest exponent bit. The exponent can then never be all
        // ones, which rules out infinities and NaNs, while subnormals remain possible.
        std::uint64_t bits = random() & 0x7fefffffffffffff;
        double value;
        std::memcpy(&value, &bits, sizeof value);
        values.push_back(value);
        // Multiples of 2^-20 below 1024: ordinary magnitudes, which random bit patterns seldom
        // give.
        values.push_back(std::ldexp(static_cast<double>(random() % (1 << 30)), -20));
    }
    for (double ticks : values)
        EXPECT_EQ(formatEvent(withTicks(Kind::CLOCK, ticks)), "clock " + printfText(ticks));
}

// The parser is strict about form as well as range: numbers above a byte, leading zeros, stray
// spaces or tabs, extra or absent fields, odd or uppercase hexadecimal, and ticks that overflow a
// double are all refused.
TEST(RecordingFormat, ALineTheFormatDoesNotAllowIsNoEvent)
{
    for (const char* line : {"",
                             "key",
                             "key 256",
                             "key 103 72",
                             "key 0 72 1",
                             "key 01",
                             "key -1",
                             "key  103",
                             "key 103 ",
                             " key 103",
                             "Key 103",
                             "nokey 1",
                             "clock",
                             "clock nan",
                             "clock inf",
                             "clock 0x1p3",
                             "clock 1 2",
                             "clock 1.",
                             "clock .5",
                             "clock 1e",
                             "clock 1e999",
                             "wait -1",
                             "break",
                             "break -1",
                             "break 1.5",
                             "load 0",
                             "load 0g",
                             "load AB",
                             "load-failed 53",
                             "saved 1",
                             "save-failed 61 1203 1",
                             "quit",
                             "key\t103"})
        EXPECT_FALSE(parseEvent(line).has_value()) << "'" << line << "'";
}

TEST(RecordingFormat, AWholeRecordingIsJudgedBeforeItIsReplayed)
{
    const std::string header = std::string(RECORDING_HEADER) + "\n";
    EXPECT_EQ(RecordingText::judge(header + "key 103\nnokey\n"), std::nullopt);
    EXPECT_EQ(RecordingText::judge(header), std::nullopt);
    // Cut short in its last line: no fault, and that line is no event.
    EXPECT_EQ(RecordingText::judge(header + "key 103\nclock 12"), std::nullopt);
    RecordingText cut(header + "key 103\nclock 12");
    EXPECT_EQ(cut.cutLine(), 3u);
    EXPECT_EQ(cut.peek().kind, Kind::KEY);
    cut.advance();
    EXPECT_TRUE(cut.atEnd());

    // Turns acceptance into a text as well, so a recording wrongly let through fails with a
    // readable message.
    const auto refusal = [&](const std::string& text) {
        return RecordingText::judge(text).value_or("(accepted)");
    };
    EXPECT_EQ(refusal("hello\n"), "is no recording: its first line is not 'vellumore-recording 1'");
    EXPECT_EQ(refusal(""), "is no recording: its first line is not 'vellumore-recording 1'");
    EXPECT_EQ(refusal("vellumore-recording 2\nkey 103\n"),
              "is a recording of another version, not 'vellumore-recording 1'");
    EXPECT_EQ(refusal(header + "key 103\nkey 1000\nnokey\n"),
              "is damaged: line 3 is no event of a recording");
    // The letter a is a valid hexadecimal digit, so it is the length that is refused, even though
    // the line has no end and might otherwise count as cut short.
    EXPECT_EQ(refusal(header + "load " + std::string(RECORDING_LINE_LARGEST, 'a')),
              "has a line longer than a recording writes, line 2");
    // This text also has an overlong line; the total size is the reason that must win.
    EXPECT_EQ(refusal(header + std::string(RECORDING_LARGEST, 'a')),
              "is larger than a recording can be (33554432 bytes)");
}

// The lines after the first name the game that made the recording; a recording made before
// they were written has none, and is taken as one where Tab completed words.
TEST(RecordingFormat, TheOriginLinesSayWhichGameMadeTheRecording)
{
    const std::string header = std::string(RECORDING_HEADER) + "\n";
    const std::string game = "game 1.0 rules 0123456789abcdef\n";
    struct Case {
        std::string text;
        RecordingOrigin origin;
        // The line of the first event, which lineNumber() gives before any advance: with the
        // header, game and completion lines ahead of it, that is 4.
        std::size_t firstEventLine;
    };
    for (const Case& c : {
             Case{
                 header + game + "completion off\nkey 32\n", {"1.0", "0123456789abcdef", false}, 4},
             Case{header + game + "key 32\n", {"1.0", "0123456789abcdef", true}, 3},
             Case{header + "completion off\nkey 32\n", {"", "", false}, 3},
             Case{header + "key 32\n", {"", "", true}, 2},
         }) {
        ASSERT_EQ(RecordingText::judge(c.text), std::nullopt) << c.text;
        const RecordingText text(c.text);
        EXPECT_EQ(text.origin().version, c.origin.version) << c.text;
        EXPECT_EQ(text.origin().rules, c.origin.rules) << c.text;
        EXPECT_EQ(text.origin().completion, c.origin.completion) << c.text;
        EXPECT_EQ(text.lineNumber(), c.firstEventLine) << c.text;
        EXPECT_EQ(text.peek().kind, Kind::KEY) << c.text;
    }
    const RecordingOrigin written{"1.0", "0123456789abcdef", false};
    EXPECT_EQ(gameLine(written) + "\n", game);
    EXPECT_EQ(completionLine(written), "completion off");
    // In turn: too few digits for the rules, the word "rules" left out, a completion neither on
    // nor off, and a control character in the version.
    for (const std::string bad : {"game 1.0 rules 0123\n", "game 1.0 0123456789abcdef\n",
                                  "completion yes\n", "game 1\x01 rules 0123456789abcdef\n"})
        EXPECT_EQ(RecordingText::judge(header + bad + "key 32\n"),
                  "is damaged: line 2 does not say which game made it")
            << bad;
    // The order is fixed, game line before completion line. Once the completion line is read, a
    // game line is taken for an event and refused.
    EXPECT_EQ(RecordingText::judge(header + "completion on\ngame 1.0 rules 0123456789abcdef\n"),
              "is damaged: line 3 is no event of a recording");
}

TEST(RecordingFormat, AScreensFingerprintIsSixteenHexadecimalDigits)
{
    const auto shown = parseEvent("shown 0123456789abcdef");
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->kind, Kind::SHOWN);
    EXPECT_EQ(formatEvent(*shown), "shown 0123456789abcdef");
    EXPECT_EQ(formatEvent(parseEvent("dropped").value()), "dropped");
    for (const char* line :
         {"shown", "shown 0123", "shown 0123456789ABCDEF", "shown 1 2", "dropped 1"})
        EXPECT_FALSE(parseEvent(line).has_value()) << line;
    const std::string header = std::string(RECORDING_HEADER) + "\n";
    // Only one of the two keys is 13, so the expected 2 is not a count of carriage returns.
    EXPECT_EQ(RecordingText(header + "key 32\nshown 0123456789abcdef\nkey 13\n"
                                     "shown 0123456789abcdee\n")
                  .linesEntered(),
              2u);
}

}  // namespace

}  // namespace vellumore
