// The verb table: every verb's name is its word, and the help numbers the verbs as it does.
#include <gtest/gtest.h>

#include <string>

#include "command/verbs.hpp"
#include "support/game_harness.hpp"

namespace vellumore {
namespace {

TEST(VerbTableTest, EveryVerbsNameIsItsWord)
{
    // clang-format off
    const std::pair<VerbId, std::string_view> named[] = {
        {VERB_GO, "go"},               {VERB_GET, "get"},             {VERB_DROP, "drop"},
        {VERB_INVENTORY, "inventory"}, {VERB_LOOK, "look"},           {VERB_WIELD, "wield"},
        {VERB_UNWIELD, "unwield"},     {VERB_WEAR, "wear"},           {VERB_REMOVE, "remove"},
        {VERB_EXAMINE, "examine"},     {VERB_USE, "use"},             {VERB_CLIMB, "climb"},
        {VERB_READ, "read"},           {VERB_BUY, "buy"},             {VERB_SELL, "sell"},
        {VERB_KILL, "kill"},           {VERB_PUT, "put"},             {VERB_EAT, "eat"},
        {VERB_DRINK, "drink"},
    };
    // clang-format on
    ASSERT_EQ(std::size(named), verbTable().size());
    for (const auto& [verb, word] : named) {
        EXPECT_EQ(verbWord(verb), word) << verb;
        EXPECT_EQ(findVerb(word), verb) << word;
    }
    for (VerbId outside : {-1, 0, VERB_COUNT + 1}) {
        EXPECT_EQ(verbRow(outside), nullptr) << outside;
        EXPECT_EQ(verbWord(outside), "") << outside;
    }
}

// The help's list is fixed text; a verb added to the table without it would go unmentioned.
TEST(VerbTableTest, TheHelpNumbersTheVerbsAsTheTableDoes)
{
    testing::GameHarness h;
    const testing::Lines help = h.enter("help");
    ASSERT_EQ(help.size(), 10u);
    std::string listed;
    for (const Verb& verb : verbTable())
        listed +=
            (listed.empty() ? "" : " ") + std::to_string(verb.id) + ". " + std::string(verb.word);
    EXPECT_EQ(help[4] + " " + help[5] + " " + help[6], listed);
}

}  // namespace
}  // namespace vellumore
