// How a handler, or a whole-line command, finished its turn.
#pragma once

namespace vellumore {

enum class TurnOutcome { END_TURN, PRESENT_ROOM, PLAYER_DIED, END_PROGRAM };

}  // namespace vellumore
