// The fuzzer's dictionary of the game's words, held against the tables the reader goes by:
// every word and whole line the game knows is in it, and it holds nothing else but the keys
// that the game's fuzz target reads from a byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "command/command_reader.hpp"
#include "command/verbs.hpp"
#include "world/world.hpp"

namespace vellumore {
namespace {

// Enter, as fuzz/game_keys_fuzz.cpp reads the byte 0x0a: the end of a typed line.
constexpr std::string_view ENTER = "\n";

// The entries of a dictionary in libFuzzer's form: one quoted text a line, with \\, \" and
// \xNN escapes; blank lines and comments starting with '#' between them.
std::vector<std::string> readDictionary(const std::filesystem::path& path)
{
    std::ifstream in(path);
    EXPECT_TRUE(in) << path;
    std::vector<std::string> entries;
    for (std::string line; std::getline(in, line);) {
        const auto open = line.find('"');
        if (line.empty() || line[0] == '#' || open == std::string::npos) continue;
        const auto close = line.rfind('"');
        EXPECT_GT(close, open) << line;
        std::string entry;
        for (std::size_t at = open + 1; at < close; ++at) {
            if (line[at] != '\\') {
                entry += line[at];
            } else if (line[at + 1] == 'x') {
                entry += static_cast<char>(std::stoi(line.substr(at + 2, 2), nullptr, 16));
                at += 3;
            } else {
                entry += line[++at];
            }
        }
        entries.push_back(entry);
    }
    return entries;
}

std::string_view trimmed(std::string_view text)
{
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    return text;
}

class GameDictionaryTest : public ::testing::Test {
protected:
    GameDictionaryTest()
    {
        for (const Verb& verb : verbTable()) words.insert(std::string(verb.word));
        for (NounId noun = 1; noun <= NOUN_COUNT; ++noun) words.insert(std::string(nounWord(noun)));
        for (std::string_view keyword : CONTAINER_KEYWORDS) words.insert(std::string(keyword));
        for (std::string_view line : wholeLineCommands()) lines.insert(std::string(line));
    }

    const std::vector<std::string> entries =
        readDictionary(std::filesystem::path(VELLUMORE_TEST_DATA) / ".." / "fuzz" / "game.dict");
    std::set<std::string> words;  // verb words, noun words, the container keywords
    std::set<std::string> lines;  // the whole lines, each typed to its end with Enter
};

TEST_F(GameDictionaryTest, HoldsOnlyWordsAndLinesTheGameKnowsAndItsKeys)
{
    ASSERT_FALSE(entries.empty());
    for (const std::string& entry : entries) {
        if (entry == ENTER) continue;
        const std::string_view text = entry;
        const bool typedLine = text.ends_with(ENTER);
        const std::string token(trimmed(typedLine ? text.substr(0, text.size() - 1) : text));
        EXPECT_TRUE(words.contains(token) || (typedLine && lines.contains(token)))
            << "\"" << entry << "\" is no word of the game";
    }
}

TEST_F(GameDictionaryTest, HoldsEveryWordAndEveryWholeLineOfTheGame)
{
    std::set<std::string> found;
    std::set<std::string> typedLines;
    for (const std::string& entry : entries) {
        const std::string_view text = entry;
        if (text.ends_with(ENTER))
            typedLines.insert(std::string(trimmed(text.substr(0, text.size() - 1))));
        found.insert(std::string(trimmed(text)));
    }
    for (const std::string& word : words)
        EXPECT_TRUE(found.contains(word)) << "the dictionary lacks \"" << word << "\"";
    for (const std::string& line : lines)
        EXPECT_TRUE(typedLines.contains(line)) << "the dictionary lacks \"" << line << "\\x0a\"";
    EXPECT_NE(std::find(entries.begin(), entries.end(), ENTER), entries.end())
        << "the dictionary lacks Enter alone";
}

}  // namespace
}  // namespace vellumore
