// The identifiers of the world and the Location codes that every noun carries.
#pragma once

namespace vellumore {

using NounId = int;
using RoomId = int;
using Location = int;

inline constexpr int NOUN_COUNT = 56;
inline constexpr int ROOM_COUNT = 84;

// Directions double as the columns of the exit map.
inline constexpr NounId NORTH = 1;
inline constexpr NounId SOUTH = 2;
inline constexpr NounId EAST = 3;
inline constexpr NounId WEST = 4;
inline constexpr NounId UP = 5;
inline constexpr NounId DOWN = 6;
// Every noun by name, in the order of the noun table: the items, then the creatures.
inline constexpr NounId OIL = 7;
inline constexpr NounId LANTERN = 8;
inline constexpr NounId ROPE = 9;
inline constexpr NounId KNAPSACK = 10;
inline constexpr NounId BACKPACK = 11;
inline constexpr NounId POLE = 12;
inline constexpr NounId FOOD = 13;
inline constexpr NounId WATER = 14;
inline constexpr NounId WINE = 15;
inline constexpr NounId BOTTLE = 16;
inline constexpr NounId BOOK = 17;
inline constexpr NounId GOLD = 18;
inline constexpr NounId SPELLBOOK = 19;
inline constexpr NounId BEAKER = 20;
// What is worn.
inline constexpr NounId HELMET = 21;
inline constexpr NounId CHAINMAIL = 22;
inline constexpr NounId BOOTS = 23;
inline constexpr NounId CLOAK = 24;
inline constexpr NounId RING = 25;
inline constexpr NounId SHIELD = 26;
inline constexpr NounId AMULET = 27;
inline constexpr NounId GAUNTLETS = 28;
// The weapons.
inline constexpr NounId DAGGER = 29;
inline constexpr NounId SWORD = 30;
inline constexpr NounId BROADSWORD = 31;
inline constexpr NounId AXE = 32;
inline constexpr NounId GLOWBALL = 33;
inline constexpr NounId SCEPTER = 34;
inline constexpr NounId SLAYER = 35;
// The creatures.
inline constexpr NounId VILLAGER = 36;
inline constexpr NounId CLERK = 37;
inline constexpr NounId GOBLIN = 38;
inline constexpr NounId HELLHOUND = 39;
inline constexpr NounId DIREWOLF = 40;
inline constexpr NounId SKELETON = 41;
inline constexpr NounId DRAGON = 42;
inline constexpr NounId GHOST = 43;
inline constexpr NounId WOLF = 44;
inline constexpr NounId WARRIOR = 45;
inline constexpr NounId TURSK = 46;
inline constexpr NounId TROLL = 47;
inline constexpr NounId SPIDER = 48;
inline constexpr NounId HOBBIT = 49;
inline constexpr NounId MORDIMAR = 50;
inline constexpr NounId PAPA = 51;
inline constexpr NounId HANDY = 52;
inline constexpr NounId JOKEY = 53;
inline constexpr NounId BRAINY = 54;
inline constexpr NounId GARGAMEL = 55;
inline constexpr NounId AZRAEL = 56;
static_assert(AZRAEL == NOUN_COUNT, "every noun has a name");

// The directions come first in the noun table: they double as the columns of the exit map.
// What class every other noun is of, its row in the noun table says.
inline constexpr NounId FIRST_DIRECTION = NORTH;
inline constexpr NounId LAST_DIRECTION = DOWN;
// Every noun after the directions has a Location of its own (and a place in the save).
inline constexpr NounId FIRST_PLACED_NOUN = LAST_DIRECTION + 1;

// The combat weapon recorded for a fight fought bare-handed.
inline constexpr NounId NO_WEAPON = 1;

inline constexpr RoomId NO_EXIT = 0;

inline constexpr Location LOC_CARRIED = 0;
inline constexpr Location LOC_SHOP = 98;
inline constexpr Location LOC_NOWHERE = 99;
inline constexpr Location LOC_WIELDED = 105;
inline constexpr Location LOC_WORN = 205;
inline constexpr Location LOC_IN_KNAPSACK = 305;
inline constexpr Location LOC_IN_BACKPACK = 405;
inline constexpr Location LOC_SLAIN = 998;
inline constexpr Location LOC_CARRIED_BY_BASE = 1000;
inline constexpr Location LOC_DELIVERED = -5;

// The Location of a noun that a creature holds until he is slain, and the creature holding it.
inline constexpr Location carriedBy(NounId creature) { return LOC_CARRIED_BY_BASE + creature; }
inline constexpr NounId carrierOf(Location where) { return where - LOC_CARRIED_BY_BASE; }

inline constexpr bool isRoom(int value) { return value >= 1 && value <= ROOM_COUNT; }
inline constexpr bool isNoun(int value) { return value >= 1 && value <= NOUN_COUNT; }
inline constexpr bool isDirection(NounId noun)
{
    return noun >= FIRST_DIRECTION && noun <= LAST_DIRECTION;
}

}  // namespace vellumore
