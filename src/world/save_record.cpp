// The saved game's record: its fields in file order, its text, and what a record may hold.
#include "world/save_record.hpp"

#include <cmath>

#include "console/number_text.hpp"
#include "world/game_state.hpp"
#include "world/world.hpp"

namespace vellumore {

namespace {

// Positions in the record; the Location of noun n stands at FIRST_LOCATION + n - FIRST_PLACED_NOUN.
enum Field : std::size_t {
    GOLD,
    CARRIED_COUNT,
    HIT_POINTS,
    CURRENT_ROOM,
    ARMOUR_VALUE,
    LANTERN_LIT,
    WIELDED_NOUN,
    COMBAT_WEAPON,
    FIRST_LOCATION,
};
static_assert(FIRST_LOCATION + (NOUN_COUNT - FIRST_PLACED_NOUN + 1) == SAVE_RECORD_SIZE);

// The armour arithmetic rounds through a 16-bit integer, so its values stay in this range.
constexpr float ARMOUR_LOWEST = -32768;
constexpr float ARMOUR_HIGHEST = 32767;
// Far beyond every id and code, and well inside int: a whole number up to here converts safely.
constexpr float LARGEST_CODE = 1e6f;

constexpr std::size_t locationField(NounId noun)
{
    return FIRST_LOCATION + static_cast<std::size_t>(noun - FIRST_PLACED_NOUN);
}

float asNumber(int id) { return static_cast<float>(id); }

// Whole, and small enough that the conversion to int is defined.
bool isWhole(float value) { return std::fabs(value) <= LARGEST_CODE && std::trunc(value) == value; }

// The id a value names, once isWhole has said that it names one.
int asId(float value) { return static_cast<int>(value); }

bool isIdOf(float value, bool (*kind)(int)) { return isWhole(value) && kind(asId(value)); }

bool isWieldedRecord(int id) { return id == 0 || isWeapon(id); }
bool isCombatWeapon(int id) { return id == 0 || id == NO_WEAPON || isWeapon(id); }
bool isFlag(int id) { return id == 0 || id == 1; }

// Only "wield" gives a noun LOC_WIELDED, and only to a weapon: the inventory and a fight take
// whatever holds that code as the wielded weapon, and would carry a non-weapon into the next
// save as the wielded record, which no load could take.
bool isLocationOf(NounId noun, float value)
{
    if (!isIdOf(value, isLocationCode)) return false;
    return asId(value) != LOC_WIELDED || isWeapon(noun);
}

}  // namespace

SaveRecord recordOf(const GameState& state)
{
    SaveRecord record{};
    record[Field::GOLD] = state.gold;
    record[CARRIED_COUNT] = state.carriedCount;
    record[HIT_POINTS] = state.hitPoints;
    record[CURRENT_ROOM] = asNumber(state.currentRoom);
    record[ARMOUR_VALUE] = state.armourValue;
    record[LANTERN_LIT] = asNumber(state.lanternLit);
    record[WIELDED_NOUN] = asNumber(state.wieldedNoun);
    record[COMBAT_WEAPON] = asNumber(state.combatWeapon);
    for (NounId noun = FIRST_PLACED_NOUN; noun <= NOUN_COUNT; ++noun)
        record[locationField(noun)] = asNumber(state.locationOf(noun));
    return record;
}

std::string recordText(const SaveRecord& record)
{
    std::string text;
    for (float value : record) text += formatNumber(value) + "\r\n";
    return text;
}

std::string saveRecordText(const GameState& state) { return recordText(recordOf(state)); }

bool isRecordTheGameCouldWrite(const SaveRecord& record)
{
    for (float value : record)
        if (!std::isfinite(value)) return false;
    const float armour = record[ARMOUR_VALUE];
    if (!isWhole(armour) || armour < ARMOUR_LOWEST || armour > ARMOUR_HIGHEST) return false;
    if (!isIdOf(record[CURRENT_ROOM], isRoom)) return false;
    if (!isIdOf(record[LANTERN_LIT], isFlag)) return false;
    if (!isIdOf(record[WIELDED_NOUN], isWieldedRecord)) return false;
    if (!isIdOf(record[COMBAT_WEAPON], isCombatWeapon)) return false;
    for (NounId noun = FIRST_PLACED_NOUN; noun <= NOUN_COUNT; ++noun)
        if (!isLocationOf(noun, record[locationField(noun)])) return false;
    return true;
}

void applyRecord(const SaveRecord& record, GameState& state)
{
    state.gold = record[Field::GOLD];
    state.carriedCount = record[CARRIED_COUNT];
    state.hitPoints = record[HIT_POINTS];
    state.currentRoom = asId(record[CURRENT_ROOM]);
    state.armourValue = record[ARMOUR_VALUE];
    state.lanternLit = asId(record[LANTERN_LIT]);
    state.wieldedNoun = asId(record[WIELDED_NOUN]);
    state.combatWeapon = asId(record[COMBAT_WEAPON]);
    for (NounId noun = FIRST_PLACED_NOUN; noun <= NOUN_COUNT; ++noun)
        state.setLocation(noun, asId(record[locationField(noun)]));
}

}  // namespace vellumore
