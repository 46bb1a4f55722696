// Item use: what examine, use, climb, read, eat and drink answer, and what they change.
#include <gtest/gtest.h>

#include "actions/item_use.hpp"
#include "support/game_harness.hpp"
#include "support/turn_table.hpp"
#include "world/room_ids.hpp"
#include "world/world.hpp"

namespace vellumore {
namespace {

using testing::GameHarness;
using testing::Lines;
using testing::TurnCase;

// Runs the item commands against a new game and checks both the answer and the state left behind.
// Commands that are refused, or that only print something, stand in tables: a row's setup function
// prepares the state, then its line is typed and its answer compared. Commands that light, climb,
// eat or drink have tests of their own, which look at rooms, locations, thirst, hit points and the
// carried count. The setup helpers write only rooms and locations; placing a noun in the hands
// does not raise carriedCount, so tests that depend on the count set it themselves.
void carry(GameState& s, NounId noun) { s.setLocation(noun, LOC_CARRIED); }
void atFountain(GameState& s) { s.currentRoom = VILLAGE_FOUNTAIN; }
// Both the room and the rope are right for a climb here, so when "climb rope" or "climb up" is
// refused, the reason can only be the word typed after the verb.
void atForestTreeWithRope(GameState& s)
{
    s.currentRoom = REDWOOD_LADDER;
    carry(s, ROPE);
}

// Three tables feed this one fixture. Their prefixes (Examine, Use, ClimbReadEatDrink) must
// differ, because the prefix is what tells apart rows that have the same index or name.
class ItemUseAnswerTest : public ::testing::TestWithParam<TurnCase> {};

TEST_P(ItemUseAnswerTest, PrintsItsLineAndChangesNothing)
{
    // A row's setup writes straight into the game state, so each row gets a harness of its own and
    // nothing carries over to the next.
    GameHarness h;
    testing::expectRefusal(h, GetParam());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Examine, ItemUseAnswerTest,
    ::testing::Values(
        TurnCase{"Alone", [](GameState&) {}, "examine", {"You notice nothing unusual about it."}},
        TurnCase{"AnUnknownWord", [](GameState&) {}, "examine zork",
                 {"You notice nothing unusual about it."}},
        TurnCase{"InTheKnapsack", [](GameState& s) { s.setLocation(ROPE, LOC_IN_KNAPSACK); },
                 "examine rope", {"That isn't here."}},
        TurnCase{"InTheShopStock", [](GameState&) {}, "examine oil", {"That isn't here."}},
        TurnCase{"InAnotherRoom", [](GameState&) {}, "examine lantern", {"That isn't here."}},
        TurnCase{"ADirection", [](GameState&) {}, "examine north", {"That isn't here."}},
        TurnCase{"ACarriedItem", [](GameState& s) { carry(s, ROPE); }, "examine rope",
                 {"rope: a coil of rope about 10' in length. It appears used."}},
        TurnCase{"AWieldedWeapon", [](GameState& s) { s.setLocation(DAGGER, LOC_WIELDED); },
                 "examine dagger",
                 {"dagger: a small dagger with a jeweled hilt. Effective at close range."}},
        TurnCase{"AWornItem", [](GameState& s) { s.setLocation(CHAINMAIL, LOC_WORN); },
                 "examine chainmail",
                 {"chainmail: a chainlinked suit of armor. Offers good protection."}},
        TurnCase{"ACreatureInTheRoom", atFountain, "examine villager",
                 {"villager: a simple villager. He smiles at you briefly."}},
        TurnCase{"TheCaughtCat",
                 [](GameState& s) {
                     carry(s, AZRAEL);
                     // The cat's description belongs to the game state and can be replaced during
                     // play. The row therefore writes the sleeping text itself and expects examine
                     // to give back exactly that text.
                     setExamineText(s, AZRAEL, "azrael: a mischevious cat. He is asleep.");
                 },
                 "examine azrael", {"azrael: a mischevious cat. He is asleep."}}),
    testing::turnCaseName);
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Use, ItemUseAnswerTest,
    ::testing::Values(
        TurnCase{"FoodNotAtHandBeforeTheHint",
                 [](GameState& s) { s.currentRoom = UPSTAIRS_HALLWAY; }, "use food",
                 {"You can't use that!"}},
        TurnCase{"ACreatureInTheRoom", atFountain, "use villager", {"You can't use that!"}},
        TurnCase{"TheLanternInTheKnapsack",
                 [](GameState& s) { carry(s, OIL); s.setLocation(LANTERN, LOC_IN_KNAPSACK); },
                 "use lantern", {"You can't use that!"}},
        TurnCase{"OilWithoutTheLantern", [](GameState& s) { carry(s, OIL); },
                 "use oil", {"You need the lantern."}},
        TurnCase{"LanternAlreadyLitWithTheOilElsewhere",
                 [](GameState& s) { carry(s, LANTERN); s.lanternLit = 1; },
                 "use lantern", {"You need the flask of oil."}},
        TurnCase{"LanternAlreadyLit",
                 [](GameState& s) { carry(s, LANTERN); carry(s, OIL); s.lanternLit = 1; },
                 "use lantern", {"The lantern is already on."}},
        TurnCase{"OilWithTheLanternAlreadyLit",
                 [](GameState& s) { carry(s, LANTERN); carry(s, OIL); s.lanternLit = 1; },
                 "use oil", {"The lantern is already on."}},
        TurnCase{"Food", [](GameState&) {}, "use food", {"You must use 'eat' instead."}},
        TurnCase{"Water", atFountain, "use water", {"You must use 'drink' instead."}},
        TurnCase{"Wine", [](GameState&) {}, "use wine", {"You must use 'drink' instead."}},
        TurnCase{"Bottle", [](GameState& s) { carry(s, BOTTLE); },
                 "use bottle", {"You must use 'drink' instead."}},
        TurnCase{"Book", [](GameState& s) { carry(s, BOOK); },
                 "use book", {"You must use 'read' instead."}},
        TurnCase{"Spellbook", [](GameState& s) { carry(s, SPELLBOOK); },
                 "use spellbook", {"You muse use 'read' instead."}},
        TurnCase{"RopeAtTheTreeTop",
                 [](GameState& s) { s.currentRoom = TREETOP_PLATFORM; carry(s, ROPE); },
                 "use rope", {"You can't use that here."}},
        TurnCase{"PoleInTheTavern", [](GameState& s) { carry(s, POLE); },
                 "use pole", {"You can't use that here."}},
        TurnCase{"AWeapon", [](GameState& s) { carry(s, DAGGER); },
                 "use dagger", {"You can't use that here."}}),
    testing::turnCaseName);
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    ClimbReadEatDrink, ItemUseAnswerTest,
    ::testing::Values(
        TurnCase{"ClimbWhereNothingIsToClimb", [](GameState& s) { carry(s, ROPE); },
                 "climb", {"You can't climb that."}},
        TurnCase{"ClimbTheRope", atForestTreeWithRope, "climb rope", {"You can't climb that."}},
        TurnCase{"ClimbUp", atForestTreeWithRope, "climb up", {"You can't climb that."}},
        TurnCase{"ClimbWithTheRopeInTheKnapsack",
                 [](GameState& s) {
                     s.currentRoom = REDWOOD_LADDER;
                     // The room is right, so the answer turns on the rope alone: inside the
                     // knapsack it does not count as at hand, though the player may be holding the
                     // knapsack.
                     s.setLocation(ROPE, LOC_IN_KNAPSACK);
                 },
                 "climb tree", {"You need the rope first."}},
        TurnCase{"ClimbWithThePoleOnly",
                 [](GameState& s) { s.currentRoom = MUSHROOM_FOREST; carry(s, POLE); }, "climb",
                 {"You need the rope first."}},
        TurnCase{"ReadWhatIsNotAtHand", [](GameState&) {}, "read book", {"You can't read that!"}},
        TurnCase{"ReadTheSpellbook", [](GameState& s) { carry(s, SPELLBOOK); },
                 "read spellbook", {"It is written in an unfamiliar tongue."}},
        TurnCase{"ReadACreature", atFountain, "read villager",
                 {"You read it with little interest."}},
        TurnCase{"ReadTheRope", [](GameState& s) { carry(s, ROPE); },
                 "read rope", {"You read it with little interest."}},
        TurnCase{"EatWhatIsNotAtHand", [](GameState& s) { s.currentRoom = UPSTAIRS_HALLWAY; },
                 "eat food", {"That isn't here."}},
        TurnCase{"EatTheRope", [](GameState& s) { carry(s, ROPE); },
                 "eat rope", {"You can't eat that."}},
        TurnCase{"DrinkWhatIsNotAtHand", [](GameState&) {}, "drink water", {"That isn't here."}},
        TurnCase{"DrinkWaterWithoutTheBottle", atFountain,
                 "drink water", {"You need the glass bottle first."}},
        TurnCase{"DrinkTheBottle", [](GameState& s) { carry(s, BOTTLE); },
                 "drink bottle", {"You can't drink that."}},
        TurnCase{"DrinkACreature", atFountain, "drink villager", {"You can't drink that."}}),
    testing::turnCaseName);
// clang-format on

TEST(ItemUseTest, TheLanternLightsFromEitherHalfOfThePair)
{
    // Either word of the pair must lead to the same result, so both lines go through the same
    // checks.
    for (const char* line : {"use lantern", "use oil"}) {
        // A fresh game is needed for each line: the first one leaves the lantern lit, and the
        // second would then be answered with "The lantern is already on."
        GameHarness h;
        carry(h.state, LANTERN);
        h.state.setLocation(OIL, TAVERN);  // lying on the floor serves as well as carried
        EXPECT_EQ(h.enter(line), (Lines{"The lantern is now aflame."})) << line;
        EXPECT_EQ(h.state.lanternLit, 1) << line;
        EXPECT_EQ(h.state.locationOf(OIL), TAVERN) << "the oil is not used up";
    }
}

// One successful climb. The foot and the top must belong together: REDWOOD_LADDER leads to
// TREETOP_PLATFORM and MUSHROOM_FOREST to MUSHROOM_TOP. The answer is only the first line printed;
// the second must be the name of the top room.
struct ClimbCase {
    const char* line;
    RoomId foot;
    NounId tool;
    bool carried;  // else the tool lies at the foot of the tree
    const char* answer;
    RoomId top;
};

class ClimbTest : public ::testing::TestWithParam<ClimbCase> {};

TEST_P(ClimbTest, TakesThePlayerUpAndPresentsTheRoomAbove)
{
    const ClimbCase& c = GetParam();
    GameHarness h;
    h.state.currentRoom = c.foot;
    // A location is either a room number or one of the LOC_ values, so passing the foot's room
    // lays the tool on the ground there.
    h.state.setLocation(c.tool, c.carried ? LOC_CARRIED : c.foot);
    const Lines lines = h.enter(c.line);
    // Stops the test before lines[0] and lines[1] are read from a shorter answer. More than two
    // lines are accepted, because the rest of the room's presentation is not checked here.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], c.answer);
    EXPECT_EQ(lines[1], roomName(c.top));
    EXPECT_EQ(h.state.currentRoom, c.top);
}

// The rows cover both trees with "use rope" and "use pole", and with "climb" typed alone or with
// "tree". The pole has its own answer and works only through "use": the refusal table shows
// "climb" with just the pole asking for the rope. No name function is given, so the rows are known
// by their index, 0 to 5, and inserting a row renumbers those after it.
INSTANTIATE_TEST_SUITE_P(
    Table, ClimbTest,
    ::testing::Values(
        ClimbCase{"use rope", REDWOOD_LADDER, ROPE, true, "You climb up...", TREETOP_PLATFORM},
        ClimbCase{"use rope", MUSHROOM_FOREST, ROPE, false, "You climb up...", MUSHROOM_TOP},
        ClimbCase{"use pole", REDWOOD_LADDER, POLE, true, "You climb up (on the pole)...",
                  TREETOP_PLATFORM},
        ClimbCase{"use pole", MUSHROOM_FOREST, POLE, true, "You climb up (on the pole)...",
                  MUSHROOM_TOP},
        ClimbCase{"climb", REDWOOD_LADDER, ROPE, false, "You climb up...", TREETOP_PLATFORM},
        ClimbCase{"climb tree", MUSHROOM_FOREST, ROPE, true, "You climb up...", MUSHROOM_TOP}));

// Calls the actions directly, because the outcome they return is the point here: the action moves
// the player, and PRESENT_ROOM asks the caller to show the new room. The 0 stands where doUse gets
// its noun, so climbing works without one.
TEST(ItemUseTest, ASuccessfulClimbAsksForTheRoomToBePresented)
{
    GameHarness h;
    h.state.currentRoom = REDWOOD_LADDER;
    carry(h.state, ROPE);
    EXPECT_EQ(doClimb(h.state, h.console, 0), TurnOutcome::PRESENT_ROOM);
    h.state.currentRoom = MUSHROOM_FOREST;
    EXPECT_EQ(doUse(h.state, h.console, ROPE), TurnOutcome::PRESENT_ROOM);
    // Relies on the call before it having moved the player to the top. The rope is still carried,
    // but there is nothing left to climb from there, so the turn simply ends.
    EXPECT_EQ(doUse(h.state, h.console, ROPE), TurnOutcome::END_TURN) << "at the top already";
}

TEST(ItemUseTest, TheBookReadsTursksNote)
{
    GameHarness h;
    carry(h.state, BOOK);
    Lines expected{"The book reads (in part):"};
    // The expected lines are built from the same BOOK_NOTE that the game uses, so rewording the
    // note does not break this test. Its form is checked separately in the next one.
    expected.insert(expected.end(), BOOK_NOTE.begin(), BOOK_NOTE.end());
    EXPECT_EQ(h.enter("read book"), expected);
}

// Guards the note's form for anyone who edits it: no line longer than 75 characters, an opening
// quote with dots on the first line, and the signature with the closing quote on the last. The
// loop uses EXPECT, so all lines that are too long are reported in one run.
TEST(ItemUseTest, TheNoteIsAQuotedPageSignedByTursk)
{
    for (std::string_view line : BOOK_NOTE) EXPECT_LE(line.size(), 75u) << line;
    EXPECT_TRUE(BOOK_NOTE.front().starts_with("'..."));
    EXPECT_TRUE(BOOK_NOTE.back().ends_with("Tursk'"));
}

TEST(ItemUseTest, EatingSetsFullHitPointsAndSendsTheFoodBackToTheTavern)
{
    GameHarness h;
    // The player eats away from the tavern on purpose. In the tavern, food left in the player's
    // room could not be told from food sent back to the tavern.
    h.state.currentRoom = UPSTAIRS_HALLWAY;
    carry(h.state, FOOD);
    // Set by hand because carry() does not count. Eating takes one off, which gives the 2 checked
    // below.
    h.state.carriedCount = 3;
    h.state.hitPoints = 250;
    EXPECT_EQ(h.enter("eat food"), (Lines{"You eat the food.", "You feel much better!"}));
    EXPECT_EQ(h.state.hitPoints, FULL_HIT_POINTS);
    EXPECT_EQ(h.state.locationOf(FOOD), TAVERN);
    EXPECT_EQ(h.state.carriedCount, 2);
}

// Nothing is carried in a new game, so the count goes from 0 to -1: eating takes one off whether
// the food was held or lay on the floor. The hit points start at 12 here and at 250 in the test
// above, and both end at FULL_HIT_POINTS.
TEST(ItemUseTest, EatingTheFoodOnTheFloorLowersTheCountAllTheSame)
{
    GameHarness h;
    h.state.hitPoints = 12;
    h.enter("eat food");
    EXPECT_EQ(h.state.hitPoints, FULL_HIT_POINTS);
    EXPECT_EQ(h.state.locationOf(FOOD), TAVERN);
    EXPECT_EQ(h.state.carriedCount, -1);
}

// The water is not used up: it stays at the fountain, so the same line works twice. The count
// falls from 0 to -1 although only the bottle is in the hands, and that was placed there without
// being counted. Thirst must read exactly 0; if the turn's own rise of one came after the drink,
// it would read 1.
TEST(ItemUseTest, DrinkingTheWaterQuenchesThirstAndLeavesItAtTheFountain)
{
    GameHarness h;
    h.state.currentRoom = VILLAGE_FOUNTAIN;
    carry(h.state, BOTTLE);
    h.state.thirst = 120;
    EXPECT_EQ(h.enter("drink water"), (Lines{"Ahhhh! Refreshing!"}));
    EXPECT_EQ(h.state.thirst, 0);
    EXPECT_EQ(h.state.locationOf(WATER), VILLAGE_FOUNTAIN);
    EXPECT_EQ(h.state.carriedCount, -1);
    EXPECT_EQ(h.enter("drink water"), (Lines{"Ahhhh! Refreshing!"})) << "ready to be drunk again";
}

// Here the water starts in the hands and the player is in the tavern, so its return to the
// fountain is a real move. The bottle on the tavern floor is enough to drink with, and the count
// goes from 1 to 0.
TEST(ItemUseTest, CarriedWaterGoesBackToTheFountain)
{
    GameHarness h;
    carry(h.state, WATER);
    h.state.setLocation(BOTTLE, TAVERN);
    h.state.carriedCount = 1;
    h.enter("drink water");
    EXPECT_EQ(h.state.locationOf(WATER), VILLAGE_FOUNTAIN);
    EXPECT_EQ(h.state.carriedCount, 0);
}

// The wine stays in the tavern while the bottle ends up in the hands, yet the count is still 2
// afterwards. Unlike water, wine does not quench thirst: 40 becomes 41, where a reset would have
// given 0.
TEST(ItemUseTest, DrinkingTheWineHandsOverTheBottleFromWhereverItWas)
{
    GameHarness h;
    h.state.thirst = 40;
    h.state.carriedCount = 2;
    EXPECT_EQ(h.enter("drink wine"), (Lines{"You drink the wine.", "It tastes great!"}));
    EXPECT_EQ(h.state.locationOf(BOTTLE), LOC_CARRIED);
    EXPECT_EQ(h.state.locationOf(WINE), TAVERN);
    EXPECT_EQ(h.state.carriedCount, 2);
    EXPECT_EQ(h.state.thirst, 41) << "only the pass itself raised it";
}

}  // namespace
}  // namespace vellumore
