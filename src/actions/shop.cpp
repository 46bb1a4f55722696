// The village shop: buying, selling and the clerk's stock list.
#include "actions/shop.hpp"

#include <string>

#include "actions/reply.hpp"
#include "console/console.hpp"
#include "world/game_state.hpp"
#include "world/room_ids.hpp"
#include "world/world.hpp"

namespace vellumore {

namespace {

// Buying stops at a count of 8 itself, while "get" stops only above 8: with eight things in hand
// the clerk refuses, yet one more can still be picked up.
constexpr float CARRY_LIMIT_FOR_BUYING = 8;

// The two tests every shop command begins with: the player is in the shop and so is the clerk.
bool clerkAttends(const GameState& state, Console& console)
{
    // Each failed test prints its own refusal, so callers just end the turn without adding a
    // reply.
    if (state.currentRoom != VILLAGE_SHOP) {
        console.printLine("You are not in the village shop!");
        return false;
    }
    if (!state.isHere(CLERK)) {
        console.printLine("The clerk isn't here.");
        return false;
    }
    return true;
}

void printThanks(Console& console) { console.printLine("He says,'Thank you for your business.'"); }

}  // namespace

TurnOutcome doBuy(GameState& state, Console& console, NounId noun)
{
    if (!clerkAttends(state, console)) return TurnOutcome::END_TURN;
    // Stock is whatever has the Location LOC_SHOP, so a thing the player sold passes this test
    // too.
    if (state.locationOf(noun) != LOC_SHOP)
        return reply(console, "The clerk says,'We don't carry that.'");
    if (state.carriedCount >= CARRY_LIMIT_FOR_BUYING)
        return reply(console, "The clerk says,'You can't carry that.'");
    const int price = nounPrice(noun);
    // The marker must be caught before the price becomes a cost, or it would be compared with the
    // gold as if it were an amount.
    if (price == PRICE_NOT_FOR_SALE) return reply(console, "The clerk says,'You can't buy that.'");
    const auto cost = static_cast<float>(price);
    // Exactly enough gold will do, leaving 0.
    if (state.gold < cost) return reply(console, "The clerk says,'You don't have enough gold.'");
    // Every refusal lies above this point, so a failed purchase leaves gold, Location and count
    // untouched.
    state.gold -= cost;
    state.setLocation(noun, LOC_CARRIED);
    state.carriedCount += 1;
    console.printText("You hand clerk");
    console.printNumber(cost);
    console.printLine("gold coins.");
    console.printLine("He hands you the " + std::string(nounWord(noun)) + ".");
    printThanks(console);
    return TurnOutcome::END_TURN;
}

TurnOutcome doSell(GameState& state, Console& console, NounId noun)
{
    if (!clerkAttends(state, console)) return TurnOutcome::END_TURN;
    const Location where = state.locationOf(noun);
    // Selling clears neither the wielded record nor the armour value, so a thing in use must first
    // go back to LOC_CARRIED through "unwield" or "remove", which update them.
    if (where == LOC_WIELDED)
        return reply(console, "The clerk says,'You must unwield that first.'");
    if (where == LOC_WORN) return reply(console, "The clerk says,'You must remove that first.'");
    // Things inside the knapsack or backpack have Locations of their own and are refused here
    // until "get" brings them to hand.
    if (where != LOC_CARRIED)
        return reply(console, "The clerk says,'I don't see you carrying that.'");
    // Half the price in single precision, kept as it is: the cat (price 99) pays 49.5.
    const float salePrice = static_cast<float>(nounPrice(noun)) / 2.0f;
    state.setLocation(noun, LOC_SHOP);
    // Gold can hold a fraction from here on: 10 coins and the cat's 49.5 make 59.5.
    state.gold += salePrice;
    state.carriedCount -= 1;
    console.printLine("You hand clerk the " + std::string(nounWord(noun)) + ".");
    console.printText("He hands you");
    console.printNumber(salePrice);
    console.printLine("gold coins.");
    printThanks(console);
    return TurnOutcome::END_TURN;
}

TurnOutcome doList(GameState& state, Console& console)
{
    if (!clerkAttends(state, console)) return TurnOutcome::END_TURN;
    console.printLine("The clerk says,'Here is what we have in stock:");
    bool anything = false;
    for (NounId item = FIRST_PLACED_NOUN; item <= NOUN_COUNT; ++item) {
        // A sold creature such as the cat is at LOC_SHOP too, but isItem keeps it off the list.
        if (!isItem(item) || state.locationOf(item) != LOC_SHOP) continue;
        console.printNumber(static_cast<float>(nounPrice(item)));
        console.printLine(": " + std::string(nounWord(item)));
        anything = true;
    }
    if (!anything)
        console.printLine("He scratches his head and says,'Alas, we have nothing in stock...'");
    console.printText("Your gold: ");
    console.printNumber(state.gold);
    console.endLine();
    return TurnOutcome::END_TURN;
}

}  // namespace vellumore
