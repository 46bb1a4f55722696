// The thirst clock's warnings and its death.
#include "flow/thirst.hpp"

#include "console/console.hpp"
#include "world/game_state.hpp"

namespace vellumore {

// Compares the thirst counter with three exact marks, prints the matching message and returns true
// at the death mark alone; it leaves the counter as it is, so a second call at 50 would warn
// again.
bool checkThirst(GameState& state, Console& console)
{
    switch (state.thirst) {
        case THIRSTY_AT:
            console.printLine("You are thirsty.");
            return false;
        case VERY_THIRSTY_AT:
            console.printLine("You are very thirsty.");
            return false;
        case THIRST_DEATH_AT:
            console.printLine("You have died of thirst.");
            console.pauseSeconds(1);
            console.printLine("You died.");
            console.pauseSeconds(2);
            return true;
        default:
            return false;
    }
}

}  // namespace vellumore
