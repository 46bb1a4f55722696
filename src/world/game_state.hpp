// Everything one game holds: the player's numbers, where every noun is, the examine texts.
#pragma once

#include <array>
#include <string_view>

#include "world/ids.hpp"

namespace vellumore {

inline constexpr float START_GOLD = 1000;
inline constexpr float FULL_HIT_POINTS = 192;

struct GameState {
    float gold = 0;
    float carriedCount = 0;  // kept step by step, never recounted
    float hitPoints = 0;
    RoomId currentRoom = 0;
    float armourValue = 0;  // kept step by step, recounted by the inventory
    int lanternLit = 0;
    NounId wieldedNoun = 0;   // kept step by step, recounted by the inventory
    NounId combatWeapon = 0;  // 0 before the first fight, then 1 (bare hands) or a weapon
    int thirst = 0;
    float lastHitDamage = 0;
    std::array<Location, NOUN_COUNT + 1> nounLocation{};          // index 0 unused
    std::array<std::string_view, NOUN_COUNT + 1> examineTexts{};  // index 0 unused

    // The Location of a noun; an id outside the table reads as nowhere, never as carried.
    Location locationOf(NounId noun) const
    {
        return isNoun(noun) ? nounLocation[static_cast<std::size_t>(noun)] : LOC_NOWHERE;
    }
    void setLocation(NounId noun, Location where)
    {
        if (isNoun(noun)) nounLocation[static_cast<std::size_t>(noun)] = where;
    }
    // At hand: carried loose, or lying in the player's room.
    bool atHand(NounId noun) const
    {
        const Location where = locationOf(noun);
        return where == LOC_CARRIED || where == currentRoom;
    }
    bool isHere(NounId noun) const { return locationOf(noun) == currentRoom; }

    // Every field: a check that a game is unchanged holds a field added later too.
    bool operator==(const GameState&) const = default;
};

}  // namespace vellumore
