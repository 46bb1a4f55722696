// The player's and the creature's attack bands, and how a roll is read against them.
#include "combat/attack_bands.hpp"

#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "combat/fight_text.hpp"
#include "console/console.hpp"
#include "world/game_state.hpp"
#include "world/world.hpp"

namespace vellumore {

namespace {

constexpr int ROLL_SPAN = 35;

struct BonusWeapon {
    NounId weapon;
    std::string_view flourish;  // "{}" stands for the creature's word
};

constexpr BonusWeapon BONUS_WEAPONS[] = {
    {BROADSWORD, "Your BROADSWORD glows!"},
    {GLOWBALL, "Your GLOWBALL splits into eight pieces!"},
    {SCEPTER, "Your SCEPTER shoots lightning at {}!"},
    {SLAYER, "Your SLAYER vibrates!"},
};

constexpr NounId ANY_WEAPON = 0;     // bare hands too
constexpr NounId BONUS_WEAPON = -1;  // one of BONUS_WEAPONS

struct PlayerBand {
    float low = 0;  // the rolls the band holds, both ends included
    float high = 0;
    NounId needs = ANY_WEAPON;  // ANY_WEAPON, BONUS_WEAPON or the one weapon the band wants
    std::string_view line{};    // "{}" stands for the creature's word
    std::string_view secondLine{};
    bool flourish = false;  // the line is the bonus weapon's own
    float damage = 0;
    float bonus = 0;               // added to the damage when the weapon is a bonus weapon
    bool bonusIsWeaponId = false;  // the bonus is the weapon's own NounId
    bool strikesDown = false;      // the creature's hit points become 0
};

// Read top to bottom, and every band the roll falls in acts: neighbours share their ends, so 5,
// 10, 15 and 20 act twice. The flourish stands where its line comes, before the very-hard line.
// clang-format off
constexpr PlayerBand PLAYER_BANDS[] = {
    {.low = 1, .high = 5, .line = "You missed."},
    {.low = 5, .high = 10, .line = "You hit {}.", .damage = 10},
    {.low = 15, .high = 25, .needs = BONUS_WEAPON, .flourish = true},
    {.low = 10, .high = 15, .line = "You hit {} very hard.", .damage = 15, .bonus = 10},
    {.low = 15, .high = 20, .line = "You smashed {} with a bone-crushing sound.", .damage = 30,
     .bonus = 15},
    {.low = 20, .high = 25, .line = "You massacred {} into small fragments.", .damage = 40,
     .bonusIsWeaponId = true},
    {.low = 26, .high = 26, .needs = BROADSWORD,
     .line = "A bolt of lightning streaks down from above!",
     .secondLine = "Your BROADSWORD strikes {} down!", .strikesDown = true},
    {.low = 27, .high = 27, .needs = GLOWBALL, .line = "Your GLOWBALL strikes {} very hard!",
     .damage = 55},
    {.low = 28, .high = 28, .needs = SCEPTER, .line = "Your SCEPTER shoots flame at {}!",
     .damage = 65},
    {.low = 29, .high = 29, .needs = SLAYER,
     .line = "Your SLAYER leaps from your hands! It impales {}!", .damage = 75},
    {.low = 30, .high = 35, .line = "Your attack was blocked by {}."},
};
// clang-format on

struct CreatureBand {
    float low;  // the rolls the band holds, both ends included
    float high;
    std::string_view line;
    float damage;
    float giveBack;  // returned when the armour value is greater than the damage
};

// Rolls of 26..35 fall in no band: the creature does nothing that the player sees.
constexpr CreatureBand CREATURE_BANDS[] = {
    {1, 5, "It missed you.", 0, 0},
    {5, 10, "It hit you.", 7, 2},
    {10, 15, "It hit you very hard.", 12, 4},
    {15, 20, "It smashed you with a bone-crushing sound.", 20, 8},
    {20, 25, "It massacred you into small fragments.", 40, 15},
};

std::string_view flourishOf(NounId weapon)
{
    for (const BonusWeapon& bonus : BONUS_WEAPONS)
        if (bonus.weapon == weapon) return bonus.flourish;
    return {};
}

bool acts(const PlayerBand& band, float roll, NounId weapon)
{
    if (roll < band.low || roll > band.high) return false;
    if (band.needs == ANY_WEAPON) return true;
    if (band.needs == BONUS_WEAPON) return isBonusWeapon(weapon);
    return band.needs == weapon;
}

float damageOf(const PlayerBand& band, NounId weapon)
{
    if (!isBonusWeapon(weapon)) return band.damage;
    return band.damage + (band.bonusIsWeaponId ? static_cast<float>(weapon) : band.bonus);
}

}  // namespace

float rollAttack(Console& console)
{
    return 1.0f + static_cast<float>(console.rollRandom(ROLL_SPAN));
}

bool isBonusWeapon(NounId weapon) { return !flourishOf(weapon).empty(); }

float playerAttack(Console& console, std::string_view creatureWord, NounId weapon, float roll,
                   float creatureHp)
{
    for (const PlayerBand& band : PLAYER_BANDS) {
        if (!acts(band, roll, weapon)) continue;
        printNaming(console, band.flourish ? flourishOf(weapon) : band.line, creatureWord);
        if (!band.secondLine.empty()) printNaming(console, band.secondLine, creatureWord);
        creatureHp = band.strikesDown ? 0.0f : creatureHp - damageOf(band, weapon);
    }
    return creatureHp;
}

void creatureAttack(GameState& state, Console& console, float roll)
{
    for (const CreatureBand& band : CREATURE_BANDS) {
        if (roll < band.low || roll > band.high) continue;
        console.printLine(band.line);
        if (band.damage <= 0) continue;
        state.lastHitDamage = band.damage;
        state.hitPoints -= band.damage;
        // Armour only ever softens a hit it is stronger than; an equal value gives nothing.
        if (state.armourValue > band.damage) state.hitPoints += band.giveBack;
    }
}

namespace {

void addNumbers(std::string& text, std::initializer_list<float> numbers)
{
    for (float number : numbers) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &number, sizeof bits);
        text += std::to_string(bits) + '\n';
    }
}

void addWords(std::string& text, std::initializer_list<std::string_view> words)
{
    for (std::string_view word : words) {
        text += std::to_string(word.size()) + ' ';
        text += word;
        text += '\n';
    }
}

}  // namespace

std::string fightTables()
{
    std::string text = std::to_string(ROLL_SPAN) + '\n';
    for (const BonusWeapon& bonus : BONUS_WEAPONS) {
        text += std::to_string(bonus.weapon) + '\n';
        addWords(text, {bonus.flourish});
    }
    for (const PlayerBand& band : PLAYER_BANDS) {
        addNumbers(text, {band.low, band.high, band.damage, band.bonus});
        text += std::to_string(band.needs) + ' ' + std::to_string(band.flourish) + ' ' +
                std::to_string(band.bonusIsWeaponId) + ' ' + std::to_string(band.strikesDown) +
                '\n';
        addWords(text, {band.line, band.secondLine});
    }
    for (const CreatureBand& band : CREATURE_BANDS) {
        addNumbers(text, {band.low, band.high, band.damage, band.giveBack});
        addWords(text, {band.line});
    }
    return text;
}

}  // namespace vellumore
