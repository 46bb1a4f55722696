// The 58 numbers of a saved game: taken from a game, written as text, checked, put back.
#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace vellumore {

struct GameState;

inline constexpr std::size_t SAVE_RECORD_SIZE = 58;

// The numbers in the order of the file: the eight scalars, then the Locations of nouns 7..56.
using SaveRecord = std::array<float, SAVE_RECORD_SIZE>;

SaveRecord recordOf(const GameState& state);
// The file's text: every number as the screen shows it, each followed by CR LF.
std::string recordText(const SaveRecord& record);
std::string saveRecordText(const GameState& state);

// True when the game itself could have written these numbers: every one finite, the room a
// room, the ids whole and of their kind, every Location a code the game uses, and wielded only
// for a weapon, the armour a whole number the armour arithmetic can hold. Gold, hit points and the
// carried count are taken as they stand: nothing looks them up or narrows them.
bool isRecordTheGameCouldWrite(const SaveRecord& record);

// Puts the 58 fields into the game and touches nothing else. Only for a record that passed
// isRecordTheGameCouldWrite.
void applyRecord(const SaveRecord& record, GameState& state);

}  // namespace vellumore
