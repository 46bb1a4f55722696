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

// The classes of nouns, each a run of the table.
inline constexpr NounId FIRST_DIRECTION = NORTH;
inline constexpr NounId LAST_DIRECTION = DOWN;
inline constexpr NounId FIRST_ITEM = OIL;
inline constexpr NounId LAST_ITEM = SLAYER;
inline constexpr NounId FIRST_WEARABLE = HELMET;
inline constexpr NounId LAST_WEARABLE = GAUNTLETS;
inline constexpr NounId FIRST_WEAPON = DAGGER;
inline constexpr NounId LAST_WEAPON = SLAYER;
inline constexpr NounId FIRST_CREATURE = VILLAGER;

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
inline constexpr bool isItem(NounId noun) { return noun >= FIRST_ITEM && noun <= LAST_ITEM; }
inline constexpr bool isCreature(NounId noun)
{
    return noun >= FIRST_CREATURE && noun <= NOUN_COUNT;
}
inline constexpr bool isWeapon(NounId noun) { return noun >= FIRST_WEAPON && noun <= LAST_WEAPON; }
inline constexpr bool isWearable(NounId noun)
{
    return noun >= FIRST_WEARABLE && noun <= LAST_WEARABLE;
}
inline constexpr bool isDirection(NounId noun)
{
    return noun >= FIRST_DIRECTION && noun <= LAST_DIRECTION;
}

// True for every code the game itself can give a noun: a room or one of the special codes.
inline constexpr bool isLocationCode(int value)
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
            return isCreature(carrierOf(value));
    }
}

}  // namespace vellumore
