// A recording judged as it is read and replayed as it is read again: the same events however
// the reads fall, CR LF as LF, a huge one refused unread, and a file that changes or fails
// between the two readings ends the replay there with a word on why.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "recording/recording_format.hpp"
#include "support/case_name.hpp"

namespace vellumore {

namespace {

using testing::PrintTo;  // failing cases are reported by name

// A text handed out in pieces of a chosen size, which the test may change or break meanwhile.
struct Shared {
    std::string text;
    std::size_t piece = 1 << 20;
    bool sizeKnown = true;
    std::optional<std::uint64_t> failFrom = {};  // reads from here on fail
    std::uint64_t bytesGiven = 0;
};

class PiecesSource final : public RecordingSource {
public:
    explicit PiecesSource(Shared& shared) : shared_(shared) {}
    std::optional<std::uint64_t> size() const override
    {
        if (!shared_.sizeKnown) return std::nullopt;
        return shared_.text.size();
    }
    std::optional<std::size_t> read(std::uint64_t offset, char* into, std::size_t room) override
    {
        if (shared_.failFrom && offset + room > *shared_.failFrom) return std::nullopt;
        if (offset >= shared_.text.size()) return 0;
        const std::size_t given = shared_.text.copy(into, std::min(room, shared_.piece),
                                                    static_cast<std::size_t>(offset));
        shared_.bytesGiven += given;
        return given;
    }
    std::string failure() const override { return "Input/output error"; }

private:
    Shared& shared_;
};

std::variant<RecordingText, std::string> openShared(Shared& shared)
{
    return RecordingText::open(std::make_unique<PiecesSource>(shared));
}

// Every event the replay gives, as its line.
std::vector<std::string> replayed(RecordingText& recording)
{
    std::vector<std::string> lines;
    for (; !recording.atEnd(); recording.advance()) lines.push_back(formatEvent(recording.peek()));
    return lines;
}

const std::string HEADER = std::string(RECORDING_HEADER) + "\n";

// Lines of every kind, one as long as a line may be, and more of them than a block holds.
std::vector<std::string> manyLines()
{
    std::vector<std::string> lines{"key 103",  "nokey",   "wait 18.5", "clock 1234.25",
                                   "roll 0.5", "break 3", "saved",     "load-failed 53 1211"};
    lines.push_back("load " + std::string(RECORDING_LINE_LARGEST - 6, 'a'));
    for (int i = 0; i < 20000; ++i) lines.push_back("key " + std::to_string(32 + i % 90));
    lines.push_back("save-failed 61 1203");
    return lines;
}

std::string joined(const std::vector<std::string>& lines, const std::string& end)
{
    std::string text = std::string(RECORDING_HEADER) + end;
    for (const std::string& line : lines) text += line + end;
    return text;
}

struct PiecesCase {
    const char* name;
    std::size_t piece;
    const char* lineEnd;
};

class ReadInPieces : public ::testing::TestWithParam<PiecesCase> {};

TEST_P(ReadInPieces, GivesEveryEventAsItWasWritten)
{
    const std::vector<std::string> lines = manyLines();
    Shared shared{.text = joined(lines, GetParam().lineEnd), .piece = GetParam().piece};
    auto opened = openShared(shared);
    ASSERT_TRUE(std::holds_alternative<RecordingText>(opened)) << std::get<std::string>(opened);
    RecordingText& recording = std::get<RecordingText>(opened);
    EXPECT_EQ(recording.cutLine(), std::nullopt);
    EXPECT_EQ(replayed(recording), lines);
    EXPECT_EQ(recording.fault(), "");
    EXPECT_EQ(RecordingText::judge(shared.text), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Reads, ReadInPieces,
                         ::testing::Values(PiecesCase{"WholeBlocks", 1 << 20, "\n"},
                                           PiecesCase{"ByteByByte", 1, "\n"},
                                           PiecesCase{"SevenBytes", 7, "\n"},
                                           PiecesCase{"CarriageReturnsAndLineFeeds", 4093, "\r\n"}),
                         testing::caseName<PiecesCase>);

TEST(RecordingText, ALineOneByteTooLongIsRefusedWithOrWithoutACarriageReturn)
{
    const std::string tooLong = "load " + std::string(RECORDING_LINE_LARGEST - 4, 'a');
    for (const char* end : {"\n", "\r\n", ""})
        EXPECT_EQ(RecordingText::judge(HEADER + tooLong + end),
                  "has a line longer than a recording writes, line 2")
            << "'" << end << "'";
}

TEST(RecordingText, AHugeRecordingIsRefusedBeforeAByteOfItIsRead)
{
    Shared shared{.text = HEADER + std::string(RECORDING_LARGEST, 'a')};
    auto opened = openShared(shared);
    EXPECT_EQ(std::get<std::string>(opened), "is larger than a recording can be (33554432 bytes)");
    EXPECT_EQ(shared.bytesGiven, 0u);
    // Where the size is not known before, no more than the bound and a block past it is read.
    shared.text = HEADER;
    while (shared.text.size() <= RECORDING_LARGEST) shared.text += "nokey\n";
    shared.sizeKnown = false;
    auto unsized = openShared(shared);
    EXPECT_EQ(std::get<std::string>(unsized), "is larger than a recording can be (33554432 bytes)");
    EXPECT_LE(shared.bytesGiven, RECORDING_LARGEST + 2 * RECORDING_LINE_LARGEST);
}

TEST(RecordingText, AFileThatChangesAfterTheJudgeEndsTheReplayThere)
{
    // Read a few bytes at a time, so that what changes has not been read yet.
    Shared shared{.text = HEADER + "key 103\nnokey\nkey 104\nclock 12", .piece = 8};
    auto opened = openShared(shared);
    RecordingText& recording = std::get<RecordingText>(opened);
    EXPECT_EQ(recording.cutLine(), 5u);
    shared.text[HEADER.size() + 15] = 'X';  // "key 104" becomes "kXy 104"
    EXPECT_EQ(replayed(recording), (std::vector<std::string>{"key 103", "nokey"}));
    EXPECT_EQ(recording.fault(), "changed during the replay: line 4 is not what it was");

    // Shortened: the line cut where a whole one was judged is no event either.
    shared.text = HEADER + "key 103\nnokey\nkey 104\n";
    auto again = openShared(shared);
    shared.text.resize(shared.text.size() - 3);
    EXPECT_EQ(replayed(std::get<RecordingText>(again)),
              (std::vector<std::string>{"key 103", "nokey"}));
    EXPECT_EQ(std::get<RecordingText>(again).fault(),
              "changed during the replay: line 4 is not what it was");
}

TEST(RecordingText, AReadThatFailsIsSaidAtTheJudgeAndAtTheReplay)
{
    const std::vector<std::string> lines = manyLines();
    Shared shared{.text = joined(lines, "\n"), .failFrom = 0};
    EXPECT_EQ(std::get<std::string>(openShared(shared)), "cannot be read: Input/output error");
    shared.failFrom.reset();
    auto opened = openShared(shared);
    shared.failFrom = shared.text.size() / 2;
    RecordingText& recording = std::get<RecordingText>(opened);
    const std::vector<std::string> given = replayed(recording);
    ASSERT_LT(given.size(), lines.size());
    EXPECT_TRUE(std::equal(given.begin(), given.end(), lines.begin()));
    EXPECT_EQ(recording.fault(), "could not be read again at line " +
                                     std::to_string(given.size() + 2) + ": Input/output error");
}

}  // namespace

}  // namespace vellumore
