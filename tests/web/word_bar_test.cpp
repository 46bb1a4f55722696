// The word bar's words: those Tab completes the last word to, whole, in Tab's order.
#include "web/word_bar.hpp"

#include "command/verbs.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace vellumore {
namespace {

// Matches the whole string, trailing blank included, so "get" is not found in a list that holds
// "get ".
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
    // A line ending in a blank starts an empty last word, so what may follow depends on the words
    // before it. A comma stays part of the last word: "food," fits nothing, though "food" would.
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
        // With no blank in the line, rfind gives npos, and adding 1 wraps it to 0, so "ge" is
        // taken whole. For "get la" the blank is at 3 and the text from 4 on is "la".
        for (const std::string& word : words)
            EXPECT_TRUE(word.starts_with(each.typed.substr(each.typed.rfind(' ') + 1))) << word;
    }
}

TEST(WordBarTest, OffersEachWordOnceAndTheVerbsFirst)
{
    for (const std::string typed : {"", "g", "l", "get ", "put food "}) {
        const std::vector<std::string> words = wordsFitting(typed);
        // Words are compared without their trailing blank, so "get" and "get " count as the same
        // word offered twice.
        std::set<std::string> bare;
        for (const std::string& word : words)
            EXPECT_TRUE(bare.insert(word.substr(0, word.find(' '))).second)
                << '"' << typed << "\" offers \"" << word << "\" twice";
    }
    const std::vector<std::string> words = wordsFitting("");
    ASSERT_FALSE(words.empty());
    EXPECT_EQ(words.front(), "go ");
    // The blank is cut off before the lookup because findVerb is asked for the bare word; 0 means
    // no verb.
    const auto isVerb = [](const std::string& word) {
        return findVerb(std::string_view(word).substr(0, word.find(' '))) != 0;
    };
    // This fails as soon as a verb follows a word that is not one; the order within either group
    // is left open.
    EXPECT_TRUE(std::is_partitioned(words.begin(), words.end(), isVerb));
}

}  // namespace
}  // namespace vellumore
