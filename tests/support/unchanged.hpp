// What a refusal must leave alone: the whole game but the thirst clock. The fields are named
// one by one to say which changed; the whole state is compared as well, so that a field added
// to GameState is held too.
#pragma once

#include <gtest/gtest.h>

#include "world/game_state.hpp"

namespace vellumore::testing {

inline ::testing::AssertionResult sameGame(const GameState& before, const GameState& after)
{
    auto differs = [](const char* field) {
        return ::testing::AssertionFailure() << field << " changed";
    };
    if (before.gold != after.gold) return differs("gold");
    if (before.carriedCount != after.carriedCount) return differs("carriedCount");
    if (before.hitPoints != after.hitPoints) return differs("hitPoints");
    if (before.currentRoom != after.currentRoom) return differs("currentRoom");
    if (before.armourValue != after.armourValue) return differs("armourValue");
    if (before.lanternLit != after.lanternLit) return differs("lanternLit");
    if (before.wieldedNoun != after.wieldedNoun) return differs("wieldedNoun");
    if (before.combatWeapon != after.combatWeapon) return differs("combatWeapon");
    if (before.lastHitDamage != after.lastHitDamage) return differs("lastHitDamage");
    for (NounId noun = 1; noun <= NOUN_COUNT; ++noun)
        if (before.locationOf(noun) != after.locationOf(noun))
            return ::testing::AssertionFailure() << "the Location of noun " << noun << " changed";
    for (std::size_t noun = 1; noun < before.examineTexts.size(); ++noun)
        if (before.examineTexts[noun] != after.examineTexts[noun])
            return ::testing::AssertionFailure() << "the examine text of " << noun << " changed";
    GameState thirstAsAfter = before;
    thirstAsAfter.thirst = after.thirst;
    if (!(thirstAsAfter == after))
        return ::testing::AssertionFailure() << "a field of the game not named here changed";
    return ::testing::AssertionSuccess();
}

}  // namespace vellumore::testing
