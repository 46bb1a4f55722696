// Whole walks through the game, kept as scripts with their exact screen text. To take an
// intended change into the expected files: make transcripts (then read every changed line).
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/transcript.hpp"

namespace vellumore {
namespace {

namespace fs = std::filesystem;

fs::path transcriptDir() { return fs::path(VELLUMORE_TEST_DATA) / "transcripts"; }

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> scripts()
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(transcriptDir()))
        if (entry.path().extension() == ".keys") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Each transcript plays in a fresh directory of its own, where its saved game lives.
class TranscriptTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override
    {
        previous_ = fs::current_path();
        dir_ = fs::temp_directory_path() /
               ("vellumore-transcript-" + GetParam() + "-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        fs::current_path(dir_);
    }
    void TearDown() override
    {
        fs::current_path(previous_);
        fs::remove_all(dir_);
    }
    fs::path previous_, dir_;
};

TEST_P(TranscriptTest, ReplaysToTheExactScreenText)
{
    const fs::path base = transcriptDir() / GetParam();
    const std::string actual = testing::replayTranscript(readFile(base.string() + ".keys"));
    const fs::path expectedPath = base.string() + ".out";
    if (std::getenv("VELLUMORE_BLESS") != nullptr) {
        std::ofstream(expectedPath, std::ios::binary) << actual;
        GTEST_SKIP() << "wrote " << expectedPath;
    }
    ASSERT_TRUE(fs::exists(expectedPath)) << "no expected text yet: make transcripts";
    const std::string expected = readFile(expectedPath);
    // Compare line by line, so that a failure names the first line that differs.
    std::istringstream a(actual), e(expected);
    std::string actualLine, expectedLine;
    for (int number = 1;; ++number) {
        const bool moreActual = static_cast<bool>(std::getline(a, actualLine));
        const bool moreExpected = static_cast<bool>(std::getline(e, expectedLine));
        if (!moreActual && !moreExpected) break;
        ASSERT_EQ(actualLine, expectedLine) << GetParam() << ".out line " << number;
    }
}

INSTANTIATE_TEST_SUITE_P(Walks, TranscriptTest, ::testing::ValuesIn(scripts()),
                         [](const ::testing::TestParamInfo<std::string>& param) {
                             return param.param;
                         });

}  // namespace
}  // namespace vellumore
