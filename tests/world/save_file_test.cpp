// The judge of a saved game's bytes: what is refused for its size or its number texts.
#include "world/save_file.hpp"

#include <gtest/gtest.h>

#include <string>

#include "support/game_harness.hpp"
#include "support/memory_save_store.hpp"
#include "world/save_record.hpp"

namespace vellumore {
namespace {

// The text of a new game, as the game writes it.
std::string newGameText()
{
    testing::GameHarness h;
    return saveRecordText(h.state);
}

// The error number of a load of these bytes, or 0 when it gave a record.
int loadError(const std::string& bytes)
{
    testing::MemorySaveStore saves;
    saves.bytes = bytes;
    const auto read = readSavedRecord(saves);
    if (const FileError* error = std::get_if<FileError>(&read)) return error->errorNumber;
    return 0;
}

TEST(SaveFileJudgeTest, AFileUpToTheBoundLoadsAndOneByteMoreIsRefused)
{
    std::string text = newGameText();
    text += std::string(SAVE_FILE_LARGEST - text.size(), ' ');
    EXPECT_EQ(loadError(text), 0);
    EXPECT_EQ(loadError(text + " "), ERROR_NOT_A_SAVED_GAME);
    EXPECT_EQ(loadError(text + std::string(SAVE_FILE_LARGEST, ' ')), ERROR_NOT_A_SAVED_GAME);
}

const std::string ENDLESS_NUMBER(60000, '7');

struct NumberTextCase {
    const char* name;
    const char* gold;  // the first line of a new game's save
    int errorNumber;
};

class NumberTextLengthTest : public ::testing::TestWithParam<NumberTextCase> {};

TEST_P(NumberTextLengthTest, ANumberLongerThanTheGameWritesIsRefused)
{
    const std::string text = newGameText();
    EXPECT_EQ(loadError(GetParam().gold + text.substr(text.find('\r'))), GetParam().errorNumber);
}

INSTANTIATE_TEST_SUITE_P(
    Table, NumberTextLengthTest,
    ::testing::Values(NumberTextCase{"TheLongestTheGameWrites", "-1.234568E-20 ", 0},
                      NumberTextCase{"LeadingBlanksDoNotCount", "      1000", 0},
                      NumberTextCase{"OneDigitMore", "-1.2345678E-20 ", ERROR_NOT_A_SAVED_GAME},
                      NumberTextCase{"PaddedWithZeros", " 00000000001000 ", ERROR_NOT_A_SAVED_GAME},
                      NumberTextCase{"AnEndlessNumber", ENDLESS_NUMBER.c_str(),
                                     ERROR_NOT_A_SAVED_GAME}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace vellumore
