// The fight: "kill" with a creature that stands in the room, to the death.
#include "combat/combat.hpp"

#include <optional>
#include <string_view>

#include "combat/attack_bands.hpp"
#include "combat/fight_text.hpp"
#include "console/console.hpp"
#include "world/game_state.hpp"
#include "world/world.hpp"

namespace vellumore {

namespace {

// The player's rolls that call down more than a weapon: the fire-ball, Mordimar's lightning.
constexpr float FIRE_BALL_ROLL = 32;
constexpr float HEAVENS_ROLL = 26;

struct Fight {
    NounId creature;
    std::string_view word;
    float creatureHp;
};

// A creature starts with 50 plus a roll of 150 hit points. Mordimar's are fixed, but the draw
// is made for him too, so the first exchange's roll falls as it would against anyone.
float startingHitPoints(Console& console, NounId creature)
{
    constexpr float LEAST = 50;
    constexpr int SPAN = 150;
    constexpr float MORDIMAR_HP = 820;
    const float drawn = LEAST + static_cast<float>(console.rollRandom(SPAN));
    return creature == MORDIMAR ? MORDIMAR_HP : drawn;
}

TurnOutcome refuse(Console& console, std::string_view line, std::string_view word = {})
{
    printNaming(console, line, word);
    return TurnOutcome::END_TURN;
}

// The wielded item with the highest NounId; only "wield" puts things there, one at a time.
NounId findCombatWeapon(const GameState& state)
{
    NounId weapon = NO_WEAPON;
    for (NounId item = FIRST_PLACED_NOUN; item <= NOUN_COUNT; ++item)
        if (isItem(item) && state.locationOf(item) == LOC_WIELDED) weapon = item;
    return weapon;
}

void announceWeapon(Console& console, NounId weapon)
{
    if (weapon == NO_WEAPON)
        console.printLine("You are wielding nothing!");
    else
        printNaming(console, "You are wielding the {}.", nounWord(weapon));
    printSeparator(console);
}

void announceAttacker(Console& console, std::string_view word)
{
    console.pauseSeconds(1);
    printSeparator(console);
    printNaming(console, "The monster {} is attacking.", word);
    console.pauseSeconds(1);
    printSeparator(console);
}

void castFireBall(Console& console)
{
    console.printLine("You cast FIRE-BALL...");
    console.printLine(">>>>>>>>>>>>>>>>>>>> F I R E - B A L L ! ! !");
    console.printLine("The monster is burnt to a crisp!");
}

TurnOutcome playerDies(Console& console)
{
    console.printLine("You died.");
    console.endLine();
    console.pauseSeconds(1);
    return TurnOutcome::PLAYER_DIED;
}

TurnOutcome friedByTheHeavens(Console& console)
{
    console.printLine("A bolt of lightning streaks down from the heavens!");
    console.printLine("You are fried to death!");
    console.pauseSeconds(1);
    return playerDies(console);
}

void printHitPoints(Console& console, std::string_view label, float hitPoints)
{
    console.printText(label);
    console.printNumber(hitPoints);
    console.endLine();
}

// What the creature held falls to the floor, in NounId order.
void dropLoot(GameState& state, Console& console, NounId creature)
{
    for (NounId item = FIRST_PLACED_NOUN; item <= NOUN_COUNT; ++item) {
        if (!isItem(item) || state.locationOf(item) != carriedBy(creature)) continue;
        printNaming(console, "You found {} on it!", nounWord(item));
        state.setLocation(item, state.currentRoom);
    }
}

TurnOutcome creatureDies(GameState& state, Console& console, const Fight& fight)
{
    console.printLine("The monster died.");
    printNaming(console, "You killed {}.", fight.word);
    console.pauseSeconds(1);
    printSeparator(console);
    dropLoot(state, console, fight.creature);
    // The reward is the last hit the player took, in this fight or an earlier one: 0 if none.
    const float strength = static_cast<float>(fight.creature);
    console.printText("You gained");
    console.printNumber(state.lastHitDamage);
    console.printText("gold pieces and");
    console.printNumber(strength);
    console.printText("hit points.");
    console.endLine();
    state.hitPoints += strength;
    state.gold += state.lastHitDamage;
    state.setLocation(fight.creature, LOC_SLAIN);
    // Slaying Mordimar wins the game; the turn plays the ending.
    return fight.creature == MORDIMAR ? TurnOutcome::VICTORY : TurnOutcome::END_TURN;
}

// One exchange: the player's attack, the creature's, and the reckoning. Gives the outcome of
// the fight when one side has fallen, nothing while both stand.
std::optional<TurnOutcome> exchange(GameState& state, Console& console, Fight& fight)
{
    const float playerRoll = rollAttack(console);
    printNaming(console, "You are fighting the {}.", fight.word);
    printSeparator(console);
    state.combatWeapon = findCombatWeapon(state);
    announceWeapon(console, state.combatWeapon);
    fight.creatureHp =
        playerAttack(console, fight.word, state.combatWeapon, playerRoll, fight.creatureHp);
    announceAttacker(console, fight.word);
    // The spell comes after the blocked line of the same roll; the creature still strikes back.
    if (playerRoll == FIRE_BALL_ROLL && state.locationOf(SPELLBOOK) == LOC_CARRIED) {
        castFireBall(console);
        fight.creatureHp = 0;
    }
    creatureAttack(state, console, rollAttack(console));
    // Mordimar's own lightning is tested before his death: it wins even over a fatal strike.
    if (fight.creature == MORDIMAR && playerRoll == HEAVENS_ROLL) return friedByTheHeavens(console);
    printSeparator(console);
    console.pauseSeconds(1);
    // The creature's death first: when both fall in one exchange, the player has won.
    if (fight.creatureHp <= 0) return creatureDies(state, console, fight);
    printHitPoints(console, "Your HP:", state.hitPoints);
    printHitPoints(console, "Their HP:", fight.creatureHp);
    printSeparator(console);
    if (state.hitPoints <= 0) return playerDies(console);
    return std::nullopt;
}

}  // namespace

TurnOutcome doKill(GameState& state, Console& console, NounId noun)
{
    if (!isCreature(noun)) return refuse(console, "You can't fight that!");
    if (isSacred(state.currentRoom))
        return refuse(console, "You can't fight here. This is a sacred place.");
    if (!state.isHere(noun)) return refuse(console, "The {} isn't here.", nounWord(noun));

    Fight fight{noun, nounWord(noun), startingHitPoints(console, noun)};
    for (;;)
        if (const auto outcome = exchange(state, console, fight)) return *outcome;
}

}  // namespace vellumore
