// Taking, dropping and stowing things, the inventory, and the capture of the cat.
#include "actions/carrying.hpp"

#include "actions/equipment.hpp"
#include "actions/reply.hpp"
#include "console/console.hpp"
#include "world/game_state.hpp"
#include "world/world.hpp"

namespace vellumore {

namespace {

constexpr std::string_view INVENTORY_INDENT = "   ";
// "get" refuses only once the count is above this, so the ninth thing still fits.
constexpr float GET_LIMIT = 8;

bool takeable(const GameState& state, NounId noun)
{
    const Location where = state.locationOf(noun);
    return where == LOC_CARRIED || where == LOC_IN_KNAPSACK || where == LOC_IN_BACKPACK ||
           where == state.currentRoom;
}

bool droppable(const GameState& state, NounId noun)
{
    const Location where = state.locationOf(noun);
    return where == LOC_CARRIED || where == LOC_WIELDED || where == LOC_WORN;
}

// The beaker's potion puts the cat to sleep; the beaker is gone whichever way it was held.
TurnOutcome captureAzrael(GameState& state, Console& console)
{
    state.setLocation(BEAKER, LOC_NOWHERE);
    state.setLocation(AZRAEL, LOC_CARRIED);
    setExamineText(state, AZRAEL, AZRAEL_ASLEEP);
    state.carriedCount += 1;
    return reply(console, CAPTURE_TEXT);
}

void printHeld(Console& console, NounId noun, std::string_view mark)
{
    console.printText(INVENTORY_INDENT);
    console.printText(nounWord(noun));
    console.printText(mark);
    console.endLine();
}

void printStatus(const GameState& state, Console& console)
{
    console.printText("(You have");
    console.printNumber(state.hitPoints);
    console.printText("hit points and");
    console.printNumber(state.gold);
    console.printText("gold coins).");
    console.endLine();
}

}  // namespace

TurnOutcome doGet(GameState& state, Console& console, NounId noun)
{
    if (!isItem(noun)) return reply(console, "You can't pick that up.");
    if (!takeable(state, noun)) return reply(console, "It's beyond your power to do that!");
    if (state.carriedCount > GET_LIMIT) return reply(console, "You are carrying too much already!");
    if (noun == BEAKER && state.isHere(AZRAEL)) return captureAzrael(state, console);
    // Counted even when the thing was in hand already: the count is never recomputed.
    state.carriedCount += 1;
    state.setLocation(noun, LOC_CARRIED);
    return reply(console, "Ok.");
}

TurnOutcome doDrop(GameState& state, Console& console, NounId noun)
{
    // No upper bound: a carried creature (only the cat can be one) may be dropped too.
    if (!isNoun(noun) || isDirection(noun)) return reply(console, "You can't drop that.");
    if (!droppable(state, noun)) return reply(console, "You don't have it.");
    // The wielded record and the armour value stay as they were until the next inventory.
    state.carriedCount -= 1;
    state.setLocation(noun, state.currentRoom);
    return reply(console, "Ok.");
}

TurnOutcome doPut(GameState& state, Console& console, NounId noun, std::string_view containerWord)
{
    if (state.locationOf(noun) != LOC_CARRIED)
        return reply(console, "You must be carrying that first!");
    // Either container at hand will do, whichever one the line names.
    if (!state.atHand(KNAPSACK) && !state.atHand(BACKPACK))
        return reply(console, "You aren't carrying the knapsack or backpack!");
    Location into = LOC_NOWHERE;
    if (containerWord == "knapsack") into = LOC_IN_KNAPSACK;
    if (containerWord == "backpack") into = LOC_IN_BACKPACK;
    if (into == LOC_NOWHERE) return reply(console, "You can't place it there.");
    state.setLocation(noun, into);
    state.carriedCount -= 1;
    return reply(console, "Ok.");
}

TurnOutcome doInventory(GameState& state, Console& console, NounId)
{
    console.printLine("You are carrying:");
    bool found = false;
    // The one place where the wielded record and the armour value are rebuilt from the
    // Locations, in NounId order.
    state.wieldedNoun = 0;
    state.armourValue = 0;
    for (NounId noun = FIRST_PLACED_NOUN; noun <= NOUN_COUNT; ++noun) {
        const Location where = state.locationOf(noun);
        if (where == LOC_CARRIED) {
            found = true;
            printHeld(console, noun, ".");
        }
        if (where == LOC_WIELDED) {
            state.wieldedNoun = noun;
            found = true;
            printHeld(console, noun, " (wielded).");
        }
        if (where == LOC_WORN) {
            found = true;
            addArmour(state, noun);
            printHeld(console, noun, " (worn).");
        }
        if ((noun == KNAPSACK || noun == BACKPACK) && where == LOC_CARRIED)
            listContainer(state, console, noun);
        if (noun == LANTERN && where == LOC_CARRIED)
            console.printLine(state.lanternLit == 0 ? "(the lantern is off)"
                                                    : "(the lantern is aflame)");
    }
    if (!found) console.printLine("Alas, you are empty-handed.");
    printStatus(state, console);
    return TurnOutcome::END_TURN;
}

void listContainer(const GameState& state, Console& console, NounId container)
{
    if (container != KNAPSACK && container != BACKPACK) return;  // nothing else holds things
    const bool knapsack = container == KNAPSACK;
    console.printLine(knapsack ? "      The knapsack holds:" : "      The backpack holds:");
    const Location inside = knapsack ? LOC_IN_KNAPSACK : LOC_IN_BACKPACK;
    bool found = false;
    // Items only, and one level deep: a container inside shows by its word alone.
    for (NounId noun = FIRST_PLACED_NOUN; noun <= NOUN_COUNT; ++noun) {
        if (!isItem(noun) || state.locationOf(noun) != inside) continue;
        found = true;
        console.printText("        (");
        console.printText(nounWord(noun));
        console.printText(").");
        console.endLine();
    }
    if (!found) console.printLine("        (Nothing)");
}

}  // namespace vellumore
