// The verb table: every row found by its word, the help numbering the verbs as the table does,
// and each row's word on whether its handler may wait held to what the handlers do and to the
// page's list of the functions a wait can be inside.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "command/dispatch.hpp"
#include "command/verbs.hpp"
#include "support/game_harness.hpp"
#include "world/room_ids.hpp"
#include "world/world.hpp"

namespace vellumore {
namespace {

TEST(VerbTableTest, EveryRowIsFoundByItsOwnWord)
{
    std::set<std::string_view> words;
    for (const Verb& verb : verbTable()) {
        EXPECT_FALSE(verb.word.empty()) << verb.id;
        EXPECT_EQ(verbRow(verb.id), &verb) << verb.word;
        EXPECT_EQ(verbWord(verb.id), verb.word) << verb.id;
        EXPECT_EQ(findVerb(verb.word), verb.id) << verb.word;
        words.insert(verb.word);
    }
    EXPECT_EQ(words.size(), verbTable().size()) << "the verbs' words are distinct";
    EXPECT_EQ(verbTable().size(), static_cast<std::size_t>(VERB_COUNT));
    for (VerbId outside : {-1, 0, VERB_COUNT + 1}) {
        EXPECT_EQ(verbRow(outside), nullptr) << outside;
        EXPECT_EQ(verbWord(outside), "") << outside;
    }
}

// The help's list is fixed text; a verb added to the table without it would go unmentioned,
// and the whole-line commands listed after the verbs would keep their old numbers.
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
    const auto after = [](int n) { return std::to_string(VERB_COUNT + n) + ". "; };
    EXPECT_TRUE(help[7].starts_with(after(1) + "inventory " + after(2) + "save game")) << help[7];
    EXPECT_EQ(help[8], after(4) + "quit " + after(5) + "help");
}

// Every verb with every noun, in every room as a new game leaves the world (the creatures
// where they start, the rope at hand, the lantern lit or not): a handler that waits there
// must be marked so, and a row marked so must wait somewhere.
TEST(VerbTableTest, AVerbWaitsOnlyWhereItsRowSaysItMay)
{
    testing::GameHarness h;
    const GameState start = h.state;
    std::set<VerbId> waited;
    for (RoomId room = 1; room <= ROOM_COUNT; ++room) {
        for (int lantern : {0, 1}) {
            for (const Verb& verb : verbTable()) {
                for (NounId noun = 0; noun <= NOUN_COUNT; ++noun) {
                    h.state = start;
                    h.state.currentRoom = room;
                    h.state.lanternLit = lantern;
                    h.state.setLocation(ROPE, LOC_CARRIED);
                    const int before = h.host.waits;
                    dispatchCommand(Command{verb.id, noun, ""}, h.state, h.console);
                    if (h.host.waits == before) continue;
                    waited.insert(verb.id);
                    EXPECT_TRUE(verb.mayWait) << "\"" << verb.word << " " << nounWord(noun)
                                              << "\" waits in room " << room;
                }
            }
        }
    }
    for (const Verb& verb : verbTable())
        EXPECT_EQ(waited.contains(verb.id), verb.mayWait) << verb.word;
}

// The page's build instruments the functions its list names; the verbs that may wait are named
// there by the one wrapper the table calls them through, and no verb is named by its handler.
TEST(VerbTableTest, ThePagesListOfWaitsNamesTheWaitingVerbs)
{
    const std::filesystem::path list =
        std::filesystem::path(VELLUMORE_TEST_DATA) / ".." / "src" / "web" / "asyncify_waits.txt";
    std::ifstream in(list);
    ASSERT_TRUE(in) << list;
    bool wrapperNamed = false;
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("#")) continue;
        if (line == "vellumore::TurnOutcome vellumore::(anonymous namespace)::waitingVerb<*>(*)")
            wrapperNamed = true;
        else
            EXPECT_EQ(line.find("Verb<"), std::string::npos) << line;
        for (const Verb& verb : verbTable()) {
            std::string handler = "vellumore::do" + std::string(verb.word) + "(";
            handler[13] = static_cast<char>(handler[13] - 'a' + 'A');  // doGo, doKill
            EXPECT_EQ(line.find(handler), std::string::npos) << line;
        }
    }
    bool anyWaits = false;
    for (const Verb& verb : verbTable()) anyWaits = anyWaits || verb.mayWait;
    EXPECT_EQ(wrapperNamed, anyWaits);
}

}  // namespace
}  // namespace vellumore
