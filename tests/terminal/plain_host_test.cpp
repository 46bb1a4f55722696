// The plain host on pipes of the test's own: keys decoded across reads, a lone Escape from a
// keyboard, input read only as far as it is taken, and an output nobody reads.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "console/host.hpp"
#include "pcscreen/key_decoder.hpp"
#include "support/case_name.hpp"
#include "terminal/plain_host.hpp"

namespace vellumore {
namespace {

using testing::caseName;
using testing::PrintTo;  // failing cases are reported by name

// A pipe whose ends the test holds; closed with the test.
struct Pipe {
    Pipe()
    {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) == 0) {
            read = fds[0];
            write = fds[1];
        }
    }
    ~Pipe()
    {
        closeRead();
        closeWrite();
    }
    void closeRead()
    {
        if (read >= 0) close(read);
        read = -1;
    }
    void closeWrite()
    {
        if (write >= 0) close(write);
        write = -1;
    }
    void put(const std::string& bytes) const
    {
        ASSERT_EQ(::write(write, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }
    int read = -1;
    int write = -1;
};

class PlainHostTest : public ::testing::Test {
protected:
    // Every key the host has for the game now.
    std::vector<Key> keys()
    {
        std::vector<Key> taken;
        while (auto key = host.takeKey()) taken.push_back(*key);
        return taken;
    }

    Pipe input;
    Pipe output;
    PlainHost host{input.read, output.write};
};

struct SplitCase {
    const char* name;
    std::vector<std::string> reads;  // what arrives, one read at a time
    std::vector<Key> keys;
};

class SplitInput : public PlainHostTest, public ::testing::WithParamInterface<SplitCase> {};

TEST_P(SplitInput, GivesTheKeysOfTheWholeInput)
{
    std::vector<Key> taken;
    for (const std::string& bytes : GetParam().reads) {
        input.put(bytes);
        for (Key& key : keys()) taken.push_back(std::move(key));
    }
    EXPECT_EQ(taken, GetParam().keys);
}

const Key ENTER = "\r";

INSTANTIATE_TEST_SUITE_P(
    Reads, SplitInput,
    ::testing::Values(SplitCase{"CrLfInOneRead", {"ab\r\nc"}, {"a", "b", ENTER, "c"}},
                      SplitCase{"CrLfSplitOverTwoReads", {"ab\r", "\nc"}, {"a", "b", ENTER, "c"}},
                      SplitCase{"LineFeedAlone", {"a\n", "\n"}, {"a", ENTER, ENTER}},
                      SplitCase{"CrThenCr", {"a\r", "\r"}, {"a", ENTER, ENTER}},
                      SplitCase{"LfCrIsTwoEnters", {"\n\r"}, {ENTER, ENTER}},
                      SplitCase{"CrThenLetter", {"\r", "x\n"}, {ENTER, "x", ENTER}},
                      SplitCase{
                          "LetterSplitOverTwoReads", {"caf\xc3", "\xa9"}, {"c", "a", "f", "\x82"}},
                      // On a pipe there is no break key: Ctrl+C's byte is a character.
                      SplitCase{"CtrlCIsACharacter", {"a\x03"}, {"a", "\x03"}},
                      SplitCase{"BackspaceAndDelete", {"a\x08\x7f"}, {"a", "\x08", "\x08"}}),
    caseName<SplitCase>);

// A terminal's keys with --plain: a sequence that comes in two reads, as over a slow link, is
// one key; a lone Escape is the Escape key once the game has waited a moment for more.
class PlainKeyboardTest : public ::testing::Test {
protected:
    Pipe input;
    Pipe output;
    PlainHost host{input.read, output.write, PlainTerminal{.keyboard = true}};
};

TEST_F(PlainKeyboardTest, AnEscapeSequenceSplitAcrossReadsIsOneKey)
{
    input.put("\x1b");
    EXPECT_FALSE(host.takeKey()) << "the rest of the sequence may follow";
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    input.put("[A");
    EXPECT_EQ(host.takeKey(), specialKey(scan::UP));
    EXPECT_FALSE(host.takeKey());
}

TEST_F(PlainKeyboardTest, ALoneEscapeEndsTheWaitAsTheEscapeKey)
{
    input.put("\x1b");
    EXPECT_FALSE(host.takeKey());
    const auto start = std::chrono::steady_clock::now();
    std::optional<Key> key;
    for (int wait = 0; wait < 10 && !key; ++wait) {  // as the console waits for a key
        host.waitForKeyOrTick(NO_DEADLINE);
        key = host.takeKey();
    }
    EXPECT_EQ(key, Key(1, '\x1b'));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(ESCAPE_DELAY_MS));
}

TEST_F(PlainHostTest, ALineFeedAfterTheLastCarriageReturnIsNoSecondEnterAfterTheEnd)
{
    input.put("a\r");
    EXPECT_EQ(keys(), (std::vector<Key>{"a", ENTER}));
    input.put("\n");
    input.closeWrite();
    // As the console waits for a key: take what there is, wait, and again.
    for (int wait = 0; wait < 3 && !host.breakRequested(); ++wait) {
        EXPECT_EQ(keys(), std::vector<Key>{});
        host.waitForKeyOrTick(NO_DEADLINE);
    }
    EXPECT_TRUE(host.breakRequested()) << "the input has ended where a key is awaited";
}

// A long input stays in the pipe: the host reads a little for each key it is asked for.
TEST_F(PlainHostTest, ReadsNoFurtherThanTheKeysTaken)
{
    const int capacity = fcntl(input.write, F_SETPIPE_SZ, 1 << 20);
    ASSERT_GE(capacity, 1 << 20);
    const std::string lines(512 * 1024, '\n');
    input.put(lines);
    ASSERT_TRUE(host.takeKey());
    int left = 0;
    ASSERT_EQ(ioctl(input.read, FIONREAD, &left), 0);
    EXPECT_GT(left, 500 * 1024);
}

TEST_F(PlainHostTest, AnOutputNobodyReadsEndsTheGameAlsoWithNothingToWrite)
{
    output.closeRead();
    input.put("a");
    EXPECT_EQ(keys(), std::vector<Key>{"a"});
    EXPECT_TRUE(host.breakRequested());
}

}  // namespace
}  // namespace vellumore
