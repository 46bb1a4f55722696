// "go": the rope, the guards and the darkness keep their ways out; then the map.
#include "actions/movement.hpp"

#include <array>
#include <string_view>

#include "actions/reply.hpp"
#include "console/console.hpp"
#include "world/game_state.hpp"
#include "world/room_ids.hpp"
#include "world/world.hpp"

namespace vellumore {

namespace {

// A creature that keeps a way out of its room while it stands there: it turns the player back,
// or kills him.
struct Guard {
    RoomId room;
    NounId way;
    NounId creature;
    std::string_view says;
    bool deadly;
};

// clang-format off
constexpr std::array<Guard, 2> GUARDS{{
    {GOBLIN_BRIDGE, SOUTH, GOBLIN,    "The goblin blocks your path! He growls,'You cannot pass!'", false},
    {INTERSECTION,  SOUTH, HELLHOUND, "The hellhound slams you around! He screams,'DIE, KNAVE!'",  true},
}};
// clang-format on

const Guard* guardOf(const GameState& state, NounId way)
{
    for (const Guard& guard : GUARDS)
        if (guard.room == state.currentRoom && guard.way == way && state.isHere(guard.creature))
            return &guard;
    return nullptr;
}

TurnOutcome killedBy(Console& console, const Guard& guard)
{
    console.printLine(guard.says);
    console.pauseSeconds(1);
    console.printLine("You died.");
    console.pauseSeconds(2);
    console.endLine();
    return TurnOutcome::PLAYER_DIED;
}

}  // namespace

TurnOutcome doGo(GameState& state, Console& console, NounId noun)
{
    const RoomId room = state.currentRoom;
    if (roomAbove(room) != NO_EXIT && noun == UP && !state.atHand(ROPE))
        return reply(console, "You need a rope to climb up!");
    if (const Guard* guard = guardOf(state, noun))
        return guard->deadly ? killedBy(console, *guard) : reply(console, guard->says);
    if (isDarkWay(room, noun) && state.lanternLit == 0) {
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
