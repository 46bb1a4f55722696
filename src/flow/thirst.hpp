// The thirst clock: warnings at 50 and 100 lines since the last drink, death at 150.
#pragma once

namespace vellumore {

class Console;
struct GameState;

inline constexpr int THIRSTY_AT = 50;
inline constexpr int VERY_THIRSTY_AT = 100;
inline constexpr int THIRST_DEATH_AT = 150;

// True when the player has just died of thirst.
bool checkThirst(GameState& state, Console& console);

}  // namespace vellumore
