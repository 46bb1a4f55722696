// The presentation of the player's room, computed afresh from the state every time.
#include "flow/room_presentation.hpp"

#include <array>

#include "console/console.hpp"
#include "flow/play_watcher.hpp"
#include "world/game_state.hpp"
#include "world/world.hpp"

namespace vellumore {

namespace {
// The direction's own noun number is the index, so the order must follow the direction nouns, and
// the empty entry at 0 keeps the others aligned with them.
constexpr std::array<std::string_view, 7> EXIT_TEXTS{"",       "north/ ", "south/ ", "east/ ",
                                                     "west/ ", "up/ ",    "down/ "};
}  // namespace

void presentRoom(const GameState& state, Console& console, PlayWatcher* watcher)
{
    const bool lit = state.lanternLit != 0 || alwaysLit(state.currentRoom);
    console.printLine(roomName(state.currentRoom));
    if (lit)
        describeRoom(state, console);
    else
        console.printLine("It is too dark to see much of anything!");
    // Exits and objects are listed in the dark too; darkness replaces only the description.
    printExits(state, console);
    listObjectsHere(state, console);
    if (watcher != nullptr) watcher->roomPresented(state.currentRoom, lit);
}

void describeRoom(const GameState& state, Console& console)
{
    const bool delivered = state.locationOf(AZRAEL) == LOC_DELIVERED;
    for (std::string_view line : roomDescription(state.currentRoom, delivered))
        console.printLine(line);
}

void printExits(const GameState& state, Console& console)
{
    console.printText("Obvious exits: < /");
    // Only a result above zero counts as an exit. With north and up alone open, the pieces join as
    // "Obvious exits: < /north/ up/ >"; with none open they leave "Obvious exits: < />".
    for (NounId direction = FIRST_DIRECTION; direction <= LAST_DIRECTION; ++direction)
        if (exitTo(state.currentRoom, direction) > 0)
            console.printText(EXIT_TEXTS[static_cast<std::size_t>(direction)]);
    console.printText(">");
    console.endLine();
}

void listObjectsHere(const GameState& state, Console& console)
{
    // Objects come out in the order of their noun numbers, one to a line, and an empty room adds
    // nothing.
    for (NounId noun = FIRST_PLACED_NOUN; noun <= NOUN_COUNT; ++noun) {
        if (!state.isHere(noun)) continue;
        console.printText(nounWord(noun));
        console.printText(".");
        console.endLine();
    }
}

}  // namespace vellumore
