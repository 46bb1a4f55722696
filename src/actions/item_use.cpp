// Doing something with one thing: examine, use, climb, read, eat, drink.
#include "actions/item_use.hpp"

#include "actions/reply.hpp"
#include "console/console.hpp"
#include "world/game_state.hpp"
#include "world/world.hpp"

namespace vellumore {

namespace {

TurnOutcome climbUp(GameState& state, Console& console, std::string_view line)
{
    state.currentRoom = roomAbove(state.currentRoom);
    console.printLine(line);
    return TurnOutcome::PRESENT_ROOM;
}

// The oil and the lantern light the lantern together, whichever of the two is used.
TurnOutcome lightLantern(GameState& state, Console& console, NounId otherHalf,
                         std::string_view needIt)
{
    if (!state.atHand(otherHalf)) return reply(console, needIt);
    if (state.lanternLit == 1) return reply(console, "The lantern is already on.");
    state.lanternLit = 1;
    return reply(console, "The lantern is now aflame.");
}

// Where food and drink go once consumed: back to where they lay at the start, to be had again.
void consume(GameState& state, NounId noun) { state.setLocation(noun, startLocation(noun)); }

}  // namespace

TurnOutcome doExamine(GameState& state, Console& console, NounId noun)
{
    if (noun == 0) return reply(console, "You notice nothing unusual about it.");
    const Location where = state.locationOf(noun);
    if (state.atHand(noun) || where == LOC_WIELDED || where == LOC_WORN)
        return reply(console, examineText(state, noun));
    return reply(console, "That isn't here.");
}

TurnOutcome doUse(GameState& state, Console& console, NounId noun)
{
    if (!state.atHand(noun) || !isItem(noun)) return reply(console, "You can't use that!");
    if (noun == OIL) return lightLantern(state, console, LANTERN, "You need the lantern.");
    if (noun == LANTERN) return lightLantern(state, console, OIL, "You need the flask of oil.");
    const bool canClimb = roomAbove(state.currentRoom) != NO_EXIT;
    switch (noun) {
        case ROPE:
            if (canClimb) return climbUp(state, console, "You climb up...");
            break;
        case POLE:
            if (canClimb) return climbUp(state, console, "You climb up (on the pole)...");
            break;
        case FOOD:
            return reply(console, "You must use 'eat' instead.");
        case WATER:
        case WINE:
        case BOTTLE:
            return reply(console, "You must use 'drink' instead.");
        case BOOK:
            return reply(console, "You must use 'read' instead.");
        case SPELLBOOK:
            return reply(console, "You muse use 'read' instead.");
        default:
            break;
    }
    return reply(console, "You can't use that here.");
}

TurnOutcome doClimb(GameState& state, Console& console, NounId noun)
{
    // Only "climb" alone (or with a word the game does not know) climbs: "climb rope" does not.
    if (roomAbove(state.currentRoom) == NO_EXIT || noun != 0)
        return reply(console, "You can't climb that.");
    if (state.atHand(ROPE)) return climbUp(state, console, "You climb up...");
    return reply(console, "You need the rope first.");
}

TurnOutcome doRead(GameState& state, Console& console, NounId noun)
{
    if (!state.atHand(noun)) return reply(console, "You can't read that!");
    if (noun == BOOK) {
        console.printLine("The book reads (in part):");
        for (std::string_view line : BOOK_NOTE) console.printLine(line);
        return TurnOutcome::END_TURN;
    }
    if (noun == SPELLBOOK) return reply(console, "It is written in an unfamiliar tongue.");
    return reply(console, "You read it with little interest.");
}

TurnOutcome doEat(GameState& state, Console& console, NounId noun)
{
    if (!state.atHand(noun)) return reply(console, "That isn't here.");
    if (noun != FOOD) return reply(console, "You can't eat that.");
    state.hitPoints = FULL_HIT_POINTS;  // set, not added: more than full falls back to full
    console.printLine("You eat the food.");
    console.printLine("You feel much better!");
    consume(state, FOOD);
    state.carriedCount -= 1;  // also when the food lay on the floor and was never carried
    return TurnOutcome::END_TURN;
}

TurnOutcome doDrink(GameState& state, Console& console, NounId noun)
{
    if (!state.atHand(noun)) return reply(console, "That isn't here.");
    if (noun == WATER) {
        if (!state.atHand(BOTTLE)) return reply(console, "You need the glass bottle first.");
        consume(state, WATER);
        state.carriedCount -= 1;  // also when the water lay in the room
        state.thirst = 0;
        return reply(console, "Ahhhh! Refreshing!");
    }
    if (noun == WINE) {
        consume(state, WINE);
        state.setLocation(BOTTLE, LOC_CARRIED);  // the empty bottle stays in hand, wherever it was
        console.printLine("You drink the wine.");
        return reply(console, "It tastes great!");
    }
    return reply(console, "You can't drink that.");
}

}  // namespace vellumore
