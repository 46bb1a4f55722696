// Wielding a weapon and wearing armour, and the armour arithmetic.
#include "actions/equipment.hpp"

#include <cmath>
#include <cstdint>
#include <limits>

#include "actions/reply.hpp"
#include "console/console.hpp"
#include "world/game_state.hpp"
#include "world/world.hpp"

namespace vellumore {

namespace {

// A worn item protects by its NounId divided by four: the helmet 5.25 up to the gauntlets 7.
float protectionOf(NounId noun) { return static_cast<float>(noun) / 4.0f; }

}  // namespace

float roundHalfEven(float value)
{
    constexpr float LOWEST = std::numeric_limits<std::int16_t>::min();
    constexpr float HIGHEST = std::numeric_limits<std::int16_t>::max();
    // The armour value is kept in a 16-bit signed integer's range. Beyond it we saturate at the
    // nearer bound rather than wrap, so a player who wears and drops the same helmet thousands of
    // times keeps the best armour there is instead of suddenly the worst. Not a number (only a
    // damaged saved game could bring one) counts as no armour at all.
    if (std::isnan(value)) return 0.0f;
    const float below = std::floor(value);
    const float fraction = value - below;  // exact: the fraction of a float is itself a float
    float rounded = below;
    if (fraction > 0.5f || (fraction == 0.5f && std::fmod(below, 2.0f) != 0.0f))
        rounded = below + 1.0f;
    if (rounded < LOWEST) return LOWEST;
    if (rounded > HIGHEST) return HIGHEST;
    return static_cast<float>(static_cast<std::int16_t>(rounded));
}

void addArmour(GameState& state, NounId noun)
{
    state.armourValue = roundHalfEven(state.armourValue + protectionOf(noun));
}

TurnOutcome doWield(GameState& state, Console& console, NounId noun)
{
    if (!isWeapon(noun)) return reply(console, "You can't wield that.");
    if (state.locationOf(noun) != LOC_CARRIED)
        return reply(console, "It's beyond your power to do that!");
    // The record decides, not the Locations: a weapon dropped while wielded still blocks
    // another until "unwield" or an inventory clears the record.
    if (state.wieldedNoun > 0) {
        console.printText("You are already wielding something (");
        console.printText(nounWord(state.wieldedNoun));
        console.printText(").");
        console.endLine();
        return TurnOutcome::END_TURN;
    }
    state.wieldedNoun = noun;
    state.setLocation(noun, LOC_WIELDED);
    return reply(console, "Ok.");
}

TurnOutcome doUnwield(GameState& state, Console& console, NounId noun)
{
    if (!isWeapon(noun)) return reply(console, "You can't unwield that.");
    if (state.locationOf(noun) != LOC_WIELDED)
        return reply(console, "It's beyond your power to do that!");
    state.wieldedNoun = 0;
    state.setLocation(noun, LOC_CARRIED);
    return reply(console, "Ok.");
}

TurnOutcome doWear(GameState& state, Console& console, NounId noun)
{
    if (!isWearable(noun) || state.locationOf(noun) != LOC_CARRIED)
        return reply(console, "You can't wear that.");
    state.setLocation(noun, LOC_WORN);
    addArmour(state, noun);
    return reply(console, "Ok.");
}

TurnOutcome doRemove(GameState& state, Console& console, NounId noun)
{
    if (!isWearable(noun) || state.locationOf(noun) != LOC_WORN)
        return reply(console, "You can't remove that.");
    state.setLocation(noun, LOC_CARRIED);
    // Rounded after the step, like wearing: the value may drift by one from a fresh count.
    state.armourValue = roundHalfEven(state.armourValue - protectionOf(noun));
    return reply(console, "Ok.");
}

}  // namespace vellumore
