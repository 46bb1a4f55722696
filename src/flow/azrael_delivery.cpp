// Handy takes the cat and leaves his tools on the floor.
#include "flow/azrael_delivery.hpp"

#include "console/console.hpp"
#include "world/game_state.hpp"
#include "world/room_ids.hpp"

namespace vellumore {

namespace {

constexpr NounId DELIVERY_TOOLS[] = {ROPE, CHAINMAIL, BROADSWORD, AXE};

}  // namespace

void deliverAzrael(GameState& state, Console& console)
{
    // playTurn() calls this every turn. Moving the cat to LOC_DELIVERED below makes this test fail
    // from then on, so the tools are not handed out again while he stays there.
    if (state.locationOf(AZRAEL) != LOC_CARRIED || state.currentRoom != HANDYS_HOUSE) return;
    state.setLocation(AZRAEL, LOC_DELIVERED);
    console.printLine("You bring Azrael to Handy.");
    console.printLine(
        "Handy says,'Thank you for bringing Azrael to me! Here are several tools for you. I'll "
        "leave "
        "them here.'");
    console.printLine("Handy places some tools on the floor.");
    // Each tool's location is overwritten, wherever it was before; currentRoom is HANDYS_HOUSE
    // here.
    for (NounId tool : DELIVERY_TOOLS) state.setLocation(tool, state.currentRoom);
}

}  // namespace vellumore
