// "go": the rope, the goblin, the hellhound and the darkness guard their rooms; then the map.
#include "actions/movement.hpp"

#include "actions/reply.hpp"
#include "console/console.hpp"
#include "world/game_state.hpp"
#include "world/room_ids.hpp"
#include "world/world.hpp"

namespace vellumore {

// The guards are tested first and the map last, and each refusal returns before currentRoom is
// written, so a blocked move leaves the player where he was.
TurnOutcome doGo(GameState& state, Console& console, NounId noun)
{
    const RoomId room = state.currentRoom;
    // Asked only where there is an exit up; in other rooms "up" falls through to the map and gets
    // the ordinary refusal.
    if (roomAbove(room) != NO_EXIT && noun == UP && !state.atHand(ROPE))
        return reply(console, "You need a rope to climb up!");
    if (room == GOBLIN_BRIDGE && noun == SOUTH && state.isHere(GOBLIN))
        return reply(console, "The goblin blocks your path! He growls,'You cannot pass!'");
    // Stands before the darkness test, so going south past the hellhound with an unlit lantern
    // kills the player instead of printing the warning. East is stopped by darkness alone.
    if (room == INTERSECTION && noun == SOUTH && state.isHere(HELLHOUND)) {
        console.printLine("The hellhound slams you around! He screams,'DIE, KNAVE!'");
        console.pauseSeconds(1);
        console.printLine("You died.");
        console.pauseSeconds(2);
        console.endLine();
        return TurnOutcome::PLAYER_DIED;
    }
    if (room == INTERSECTION && (noun == SOUTH || noun == EAST) && state.lanternLit == 0) {
        console.printLine("It is much too dark to move in that direction!");
        console.printLine("(You need a source of light)");
        return TurnOutcome::END_TURN;
    }
    const RoomId destination = exitTo(room, noun);  // NO_EXIT also for a noun that is no direction
    if (destination <= NO_EXIT) return reply(console, "You can't go that way.");
    state.currentRoom = destination;
    return TurnOutcome::PRESENT_ROOM;
}

}  // namespace vellumore
