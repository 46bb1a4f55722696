// The word bar's words: those Tab completes the last word to, whole, in Tab's order.
#include "web/word_bar.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace vellumore {
namespace {

bool offers(const std::vector<std::string>& words, const std::string& word)
{
    return std::find(words.begin(), words.end(), word) != words.end();
}

TEST(WordBarTest, OffersTheWordsThatFitTheLastWordOfTheLine)
{
    struct Case {
        std::string typed;
        std::vector<std::string> offered;  // each among the words
        std::vector<std::string> notOffered;
    };
    const Case cases[] = {
        {"", {"get ", "look "}, {"lantern "}},
        {"ge", {"get "}, {"look "}},
        {"get ", {"lantern ", "food "}, {"get "}},
        {"get la", {"lantern "}, {"food "}},
        {"put food ", {"in "}, {"lantern "}},
        {"put food in ", {"knapsack ", "backpack "}, {"in "}},
        {"xyzzy ", {}, {"lantern "}},
        {"get food,", {}, {"food "}},
    };
    for (const Case& each : cases) {
        const std::vector<std::string> words = wordsFitting(each.typed);
        for (const std::string& word : each.offered)
            EXPECT_TRUE(offers(words, word)) << '"' << each.typed << "\" offers \"" << word << '"';
        for (const std::string& word : each.notOffered)
            EXPECT_FALSE(offers(words, word)) << '"' << each.typed << "\" offers \"" << word << '"';
        for (const std::string& word : words)
            EXPECT_TRUE(word.starts_with(each.typed.substr(each.typed.rfind(' ') + 1))) << word;
    }
}

}  // namespace
}  // namespace vellumore
