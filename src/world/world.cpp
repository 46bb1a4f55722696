// Lookups into the world tables, and the reset that begins every game.
#include "world/world.hpp"

#include <algorithm>

#include "world/game_state.hpp"
#include "world/room_ids.hpp"
#include "world/tables.hpp"

namespace vellumore {

namespace {
// Negative ids would wrap to a huge index, so callers check isNoun or isRoom first, or loop from 1
// to NOUN_COUNT.
std::size_t index(int id) { return static_cast<std::size_t>(id); }

// The span ends before the first empty line, or covers all nine when none is empty, so a blank
// line inside a description would cut off the rest. It points into the array passed in, which has
// to outlive it.
std::span<const std::string_view> linesOf(const DescriptionLines& lines)
{
    return {lines.begin(), std::find(lines.begin(), lines.end(), std::string_view{})};
}

// A room out of range gets the default facts: not lit, not sacred, no climb, no dark ways. The
// lookups built on this need no range check of their own.
RoomFacts factsOf(RoomId room)
{
    return isRoom(room) ? tables::ROOMS[index(room)].facts : RoomFacts{};
}
}  // namespace

std::string_view nounWord(NounId noun)
{
    return isNoun(noun) ? tables::NOUNS[index(noun)].word : "";
}

// NO_CLASS for an id out of range makes isItem, isWearable, isWeapon and isCreature all false for
// it.
NounClass nounClass(NounId noun)
{
    return isNoun(noun) ? tables::NOUNS[index(noun)].nounClass : NounClass::NO_CLASS;
}

bool isItem(NounId noun)
{
    const NounClass kind = nounClass(noun);
    return kind == NounClass::ITEM || kind == NounClass::WEARABLE || kind == NounClass::WEAPON;
}

bool isWearable(NounId noun) { return nounClass(noun) == NounClass::WEARABLE; }

bool isWeapon(NounId noun) { return nounClass(noun) == NounClass::WEAPON; }

bool isCreature(NounId noun) { return nounClass(noun) == NounClass::CREATURE; }

// The check of a loaded record asks this for every noun's Location, so a new special code needs a
// case here, or saves holding it are refused.
bool isLocationCode(int value)
{
    if (isRoom(value)) return true;
    switch (value) {
        case LOC_CARRIED:
        case LOC_SHOP:
        case LOC_NOWHERE:
        case LOC_WIELDED:
        case LOC_WORN:
        case LOC_IN_KNAPSACK:
        case LOC_IN_BACKPACK:
        case LOC_SLAIN:
        case LOC_DELIVERED:
            return true;
        default:
            // What is left counts only if carrierOf turns it into a creature's noun.
            return isCreature(carrierOf(value));
    }
}

Location startLocation(NounId noun)
{
    return isNoun(noun) ? tables::NOUNS[index(noun)].startLocation : LOC_NOWHERE;
}

int nounPrice(NounId noun) { return isNoun(noun) ? tables::NOUNS[index(noun)].price : 0; }

std::string_view roomName(RoomId room)
{
    return isRoom(room) ? tables::ROOMS[index(room)].name : "";
}

RoomId exitTo(RoomId room, NounId direction)
{
    if (!isRoom(room)) return NO_EXIT;
    const Exits& exits = tables::ROOMS[index(room)].exits;
    switch (direction) {
        case NORTH:
            return exits.north;
        case SOUTH:
            return exits.south;
        case EAST:
            return exits.east;
        case WEST:
            return exits.west;
        case UP:
            return exits.up;
        case DOWN:
            return exits.down;
        default:
            return NO_EXIT;
    }
}

bool alwaysLit(RoomId room) { return factsOf(room).alwaysLit; }

bool isSacred(RoomId room) { return factsOf(room).sacred; }

bool isDarkWay(RoomId room, NounId direction)
{
    // The direction test must come first: ways shifts 1u by the noun id, and an id such as 40
    // would exceed a 32-bit unsigned, which is undefined.
    return isDirection(direction) && (factsOf(room).darkWays & ways(direction)) != 0;
}

RoomId roomAbove(RoomId room) { return factsOf(room).climbsTo; }

std::span<const std::string_view> roomDescription(RoomId room, bool azraelDelivered)
{
    if (!isRoom(room)) return {};
    if (room == HANDYS_HOUSE && azraelDelivered) return linesOf(tables::HANDYS_HOUSE_THANKFUL);
    return linesOf(tables::ROOMS[index(room)].description);
}

std::string_view examineText(const GameState& state, NounId noun)
{
    return isNoun(noun) ? state.examineTexts[index(noun)] : "";
}

void setExamineText(GameState& state, NounId noun, std::string_view text)
{
    if (isNoun(noun)) state.examineTexts[index(noun)] = text;
}

void resetWorld(GameState& state)
{
    // Entry 0 is left alone, and so is the state outside these two arrays.
    for (NounId noun = 1; noun <= NOUN_COUNT; ++noun) {
        state.nounLocation[index(noun)] = tables::NOUNS[index(noun)].startLocation;
        state.examineTexts[index(noun)] = tables::NOUNS[index(noun)].examineText;
    }
}

}  // namespace vellumore
