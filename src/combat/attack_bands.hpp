// The bands that turn a roll of 1..35 into the player's attack or the creature's.
#pragma once

#include <string>
#include <string_view>

#include "world/ids.hpp"

namespace vellumore {

class Console;
struct GameState;

// 1 + a roll of 35: one side's roll in one exchange.
float rollAttack(Console& console);

// The broadsword, glowball, scepter and slayer; the other weapons fight like bare hands.
bool isBonusWeapon(NounId weapon);

// Prints the line of every band that `roll` falls in, in table order, and returns the
// creature's hit points after the attack. `weapon` is the combat weapon or NO_WEAPON.
float playerAttack(Console& console, std::string_view creatureWord, NounId weapon, float roll,
                   float creatureHp);

// Prints the line of every band that `roll` falls in and takes the hits from the player,
// each softened by the give-back while the armour value is above the hit.
void creatureAttack(GameState& state, Console& console, float roll);

// Every value of the fight's tables (the roll's span, the bonus weapons, both sides' bands) as
// text, one a line in table order, a number by its bits: what a fingerprint of the rules reads
// of the fight, the same on every machine.
std::string fightTables();

}  // namespace vellumore
