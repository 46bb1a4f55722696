// The village shop: its refusals in their order, buying, selling and the stock list.
#include <gtest/gtest.h>

#include "actions/shop.hpp"
#include "support/game_harness.hpp"
#include "support/turn_table.hpp"
#include "world/room_ids.hpp"
#include "world/world.hpp"

namespace vellumore {
namespace {

using testing::GameHarness;
using testing::Lines;
using testing::TurnCase;

// Tests buying, selling and listing by typing the commands in the village shop and checking lines,
// gold, carried count and locations. The stock is not a list of its own: an item is for sale when
// its location is LOC_SHOP, so buying and selling are moves between there and LOC_CARRIED.
// Refusals stand in a table whose rows start from a prepared state, and the deals that succeed use
// a fixture that already stands in the shop. Many amounts rest on the 1000 gold coins of a new
// game.
void inShop(GameState& s) { s.currentRoom = VILLAGE_SHOP; }
// The player must still be in the shop, because that is checked first; outside it, the answer
// would be about the place and not about the clerk.
void inShopWithoutClerk(GameState& s)
{
    inShop(s);
    s.setLocation(CLERK, LOC_SLAIN);
}

// Several rows break two rules at once to fix the order of the checks. Buying rope with 8 things
// carried is answered about the stock, and buying the sword with 8 things and no gold is answered
// about carrying. Others sit just below a price: 479 for the sword at 480, and 11.5 for the oil at
// 12, so half coins count in the comparison.
class ShopRefusalTest : public ::testing::TestWithParam<TurnCase> {};

TEST_P(ShopRefusalTest, PrintsItsLineAndChangesNothing)
{
    // A new game for each row, since the setups slay the clerk, spend the gold or move things
    // about.
    GameHarness h;
    testing::expectRefusal(h, GetParam());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, ShopRefusalTest,
    ::testing::Values(
        TurnCase{"BuyOutsideTheShop", [](GameState&) {},
                 "buy oil", {"You are not in the village shop!"}},
        TurnCase{"SellOutsideTheShop", [](GameState& s) { s.setLocation(ROPE, LOC_CARRIED); },
                 "sell rope", {"You are not in the village shop!"}},
        TurnCase{"ListOutsideTheShop", [](GameState&) {},
                 "list", {"You are not in the village shop!"}},
        TurnCase{"BuyWithTheClerkSlain", inShopWithoutClerk, "buy oil", {"The clerk isn't here."}},
        TurnCase{"SellWithTheClerkSlain",
                 [](GameState& s) { inShopWithoutClerk(s); s.setLocation(ROPE, LOC_CARRIED); },
                 "sell rope", {"The clerk isn't here."}},
        TurnCase{"ListWithTheClerkSlain", inShopWithoutClerk, "list", {"The clerk isn't here."}},
        TurnCase{"BuyWhatIsNotInStockEvenWithHandsFull",
                 [](GameState& s) { inShop(s); s.carriedCount = 8; },
                 "buy rope", {"The clerk says,'We don't carry that.'"}},
        TurnCase{"BuyWhatIsAlreadyCarried",
                 [](GameState& s) { inShop(s); s.setLocation(OIL, LOC_CARRIED); },
                 "buy oil", {"The clerk says,'We don't carry that.'"}},
        TurnCase{"BuyWithEightCarriedBeforeTheGoldIsLookedAt",
                 [](GameState& s) { inShop(s); s.carriedCount = 8; s.gold = 0; },
                 "buy sword", {"The clerk says,'You can't carry that.'"}},
        TurnCase{"BuyTheCatFromTheStock",
                 [](GameState& s) { inShop(s); s.setLocation(AZRAEL, LOC_SHOP); },
                 "buy azrael", {"The clerk says,'You can't buy that.'"}},
        TurnCase{"BuyWithOneCoinTooFew", [](GameState& s) { inShop(s); s.gold = 479; },
                 "buy sword", {"The clerk says,'You don't have enough gold.'"}},
        TurnCase{"BuyWithHalfACoinTooFew", [](GameState& s) { inShop(s); s.gold = 11.5f; },
                 "buy oil", {"The clerk says,'You don't have enough gold.'"}},
        TurnCase{"SellAWieldedWeapon",
                 [](GameState& s) { inShop(s); s.setLocation(DAGGER, LOC_WIELDED); },
                 "sell dagger", {"The clerk says,'You must unwield that first.'"}},
        TurnCase{"SellAWornItem",
                 [](GameState& s) { inShop(s); s.setLocation(CHAINMAIL, LOC_WORN); },
                 "sell chainmail", {"The clerk says,'You must remove that first.'"}},
        TurnCase{"SellWhatIsInTheKnapsack",
                 [](GameState& s) { inShop(s); s.setLocation(ROPE, LOC_IN_KNAPSACK); },
                 "sell rope", {"The clerk says,'I don't see you carrying that.'"}},
        TurnCase{"SellWhatIsInTheBackpack",
                 [](GameState& s) { inShop(s); s.setLocation(ROPE, LOC_IN_BACKPACK); },
                 "sell rope", {"The clerk says,'I don't see you carrying that.'"}},
        TurnCase{"SellWhatLiesOnTheShopFloor",
                 [](GameState& s) { inShop(s); s.setLocation(ROPE, VILLAGE_SHOP); },
                 "sell rope", {"The clerk says,'I don't see you carrying that.'"}},
        TurnCase{"SellWhatTheClerkHasInStock", [](GameState& s) { inShop(s); },
                 "sell oil", {"The clerk says,'I don't see you carrying that.'"}}),
    testing::turnCaseName);
// clang-format on

class ShopTest : public ::testing::Test {
protected:
    // GoogleTest builds the fixture anew for each test, so each one starts in the shop with a new
    // game. The harness is declared below but is already built when this body runs.
    ShopTest() { inShop(h.state); }
    GameHarness h;
};

TEST_F(ShopTest, BuyingPaysThePriceAndPutsTheItemIntoTheHands)
{
    // Seven is the most that still leaves room for a purchase; the refusal table shows that 8 is
    // too many.
    h.state.carriedCount = 7;
    EXPECT_EQ(h.enter("buy oil"), (Lines{"You hand clerk 12 gold coins.", "He hands you the oil.",
                                         "He says,'Thank you for your business.'"}));
    EXPECT_EQ(h.state.gold, 988);
    EXPECT_EQ(h.state.locationOf(OIL), LOC_CARRIED);
    EXPECT_EQ(h.state.carriedCount, 8);
    // The oil has left the stock, so it can't be bought twice. The count is 8 by now, so this also
    // shows the stock being checked before the full hands.
    EXPECT_EQ(h.enter("buy oil"), (Lines{"The clerk says,'We don't carry that.'"}));
}

TEST_F(ShopTest, ExactlyThePriceIsEnough)
{
    // The other side of the limit from the row with 479 coins: a price equal to the gold is
    // accepted and leaves 0.
    h.state.gold = 480;
    h.enter("buy sword");
    EXPECT_EQ(h.state.gold, 0);
    EXPECT_EQ(h.state.locationOf(SWORD), LOC_CARRIED);
}

TEST_F(ShopTest, SellingPaysHalfAndTheItemJoinsTheStockAtFullPrice)
{
    // A noun has one location, so this also takes the sword out of the stock it starts in.
    h.state.setLocation(SWORD, LOC_CARRIED);
    h.state.carriedCount = 1;
    EXPECT_EQ(h.enter("sell sword"),
              (Lines{"You hand clerk the sword.", "He hands you 240 gold coins.",
                     "He says,'Thank you for your business.'"}));
    EXPECT_EQ(h.state.gold, 1240);
    EXPECT_EQ(h.state.carriedCount, 0);
    EXPECT_EQ(h.state.locationOf(SWORD), LOC_SHOP);
    // Selling pays 480 / 2 = 240, which makes 1240, but buying back costs the full 480 and leaves
    // 760.
    EXPECT_EQ(h.enter("buy sword")[0], "You hand clerk 480 gold coins.");
    EXPECT_EQ(h.state.gold, 760);
}

TEST_F(ShopTest, SellingTheCatPaysAHalfCoinThatTheGoldKeeps)
{
    h.state.setLocation(AZRAEL, LOC_CARRIED);
    EXPECT_EQ(h.enter("sell azrael")[1], "He hands you 49.5 gold coins.");
    // The half coin is neither rounded nor dropped: 1000 + 49.5. A float holds this sum exactly,
    // so a plain comparison works.
    EXPECT_EQ(h.state.gold, 1049.5f);
    EXPECT_EQ(h.state.locationOf(AZRAEL), LOC_SHOP);
    EXPECT_EQ(h.enter("list"), (Lines{"The clerk says,'Here is what we have in stock:", " 12 : oil",
                                      " 480 : sword", "Your gold:  1049.5 "}))
        << "the cat is in the stock, but the list shows only items";
}

TEST_F(ShopTest, SellingAContainerLeavesWhatIsInsideIt)
{
    h.state.setLocation(KNAPSACK, LOC_CARRIED);
    h.state.setLocation(ROPE, LOC_IN_KNAPSACK);
    // Set before the lantern is sold, to show that a sale does not put it out: being lit is kept
    // apart from where the lantern is.
    h.state.lanternLit = 1;
    h.state.setLocation(LANTERN, LOC_CARRIED);
    h.enter("sell knapsack");
    h.enter("sell lantern");
    EXPECT_EQ(h.state.locationOf(ROPE), LOC_IN_KNAPSACK);
    EXPECT_EQ(h.state.lanternLit, 1);
    // The knapsack brings 20 and the lantern 13, half of its price of 26. The rope inside the
    // knapsack adds nothing.
    EXPECT_EQ(h.state.gold, 1000 + 20 + 13);
}

TEST_F(ShopTest, ANewGameListsTheOilAndTheSword)
{
    // The blanks are part of what is compared: a blank stands before the 1000 where a minus sign
    // would go, and another follows it.
    EXPECT_EQ(h.enter("list"), (Lines{"The clerk says,'Here is what we have in stock:", " 12 : oil",
                                      " 480 : sword", "Your gold:  1000 "}));
}

TEST_F(ShopTest, TheListGoesByNounNotByOrderOfSale)
{
    // Sold in the order slayer, rope, lantern but expected as lantern, rope, slayer among the old
    // stock. The gold is 1000 + 1500 + 4 + 13 = 2517, half of each listed price.
    for (NounId item : {SLAYER, ROPE, LANTERN}) h.state.setLocation(item, LOC_CARRIED);
    h.enter("sell slayer");
    h.enter("sell rope");
    h.enter("sell lantern");
    EXPECT_EQ(h.enter("list"),
              (Lines{"The clerk says,'Here is what we have in stock:", " 12 : oil", " 26 : lantern",
                     " 8 : rope", " 480 : sword", " 3000 : slayer", "Your gold:  2517 "}));
}

TEST_F(ShopTest, AnEmptyStockMakesTheClerkScratchHisHead)
{
    // Moving both items into the hands empties the stock without a sale, so the gold is not
    // touched by it.
    h.state.setLocation(OIL, LOC_CARRIED);
    h.state.setLocation(SWORD, LOC_CARRIED);
    // Shows the negative form of the gold line, where the minus sign takes the place of the second
    // blank.
    h.state.gold = -3;
    EXPECT_EQ(h.enter("list"),
              (Lines{"The clerk says,'Here is what we have in stock:",
                     "He scratches his head and says,'Alas, we have nothing in stock...'",
                     "Your gold: -3 "}));
}

}  // namespace
}  // namespace vellumore
