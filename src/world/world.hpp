// The constant world tables (nouns, rooms, prices) and their lookups.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "world/ids.hpp"

namespace vellumore {

struct GameState;

// What a noun is, as the rules ask: worn and wielded things are items too.
enum class NounClass { NO_CLASS, DIRECTION, ITEM, WEARABLE, WEAPON, CREATURE };

struct NounInfo {
    NounClass nounClass;
    std::string_view word;
    Location startLocation;
    std::string_view examineText;
    int price;
};

// The lines of a room's description in order; the lines after the last are empty.
inline constexpr std::size_t MOST_DESCRIPTION_LINES = 9;
using DescriptionLines = std::array<std::string_view, MOST_DESCRIPTION_LINES>;

// Where each way out of a room leads; NO_EXIT where there is no way.
struct Exits {
    RoomId north = NO_EXIT;
    RoomId south = NO_EXIT;
    RoomId east = NO_EXIT;
    RoomId west = NO_EXIT;
    RoomId up = NO_EXIT;
    RoomId down = NO_EXIT;
};

// Some of a room's ways out, one bit a direction: ways(SOUTH, EAST).
using Ways = unsigned;
template <class... Directions>
constexpr Ways ways(Directions... directions)
{
    return ((1u << directions) | ... | 0u);
}

// What the rules ask of a room beyond its ways out; a room with none of them is `{}`.
struct RoomFacts {
    bool alwaysLit = false;     // described without the lantern: daylight reaches it
    bool sacred = false;        // no fight here, whoever stands in it
    RoomId climbsTo = NO_EXIT;  // where the rope (or the pole) takes the player up
    Ways darkWays = 0;          // the ways out too dark to take without the lit lantern
};

struct RoomInfo {
    RoomId id;  // the room's own row in the table
    std::string_view name;
    Exits exits;
    RoomFacts facts;
    DescriptionLines description;
};

inline constexpr int PRICE_NOT_FOR_SALE = 99;

// Lookups never read outside their tables: an id out of range gives the empty text or 0, and
// a noun out of range starts nowhere, as GameState::locationOf has it (0 would read as carried).
std::string_view nounWord(NounId noun);
NounClass nounClass(NounId noun);
bool isItem(NounId noun);  // anything that can be carried: the wearables and weapons too
bool isWearable(NounId noun);
bool isWeapon(NounId noun);
bool isCreature(NounId noun);
// True for every code the game itself can give a noun: a room or one of the special codes.
bool isLocationCode(int value);
Location startLocation(NounId noun);
int nounPrice(NounId noun);
std::string_view roomName(RoomId room);
RoomId exitTo(RoomId room, NounId direction);
bool alwaysLit(RoomId room);
bool isSacred(RoomId room);
// True where this way out of the room cannot be taken without the lit lantern.
bool isDarkWay(RoomId room, NounId direction);
// The room above this one for a climb, or NO_EXIT where there is nothing to climb.
RoomId roomAbove(RoomId room);
// The description lines of a room; Handy's house has a second form once azrael is delivered.
std::span<const std::string_view> roomDescription(RoomId room, bool azraelDelivered);

// The current examine text of a noun in this game (azrael's changes when he is caught).
std::string_view examineText(const GameState& state, NounId noun);
void setExamineText(GameState& state, NounId noun, std::string_view text);

// Every noun back at its start location, every examine text as the table has it.
void resetWorld(GameState& state);

}  // namespace vellumore
