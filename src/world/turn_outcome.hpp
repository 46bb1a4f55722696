// How a handler, or a whole-line command, finished its turn.
#pragma once

namespace vellumore {

// PRESENT_ROOM and the last three hand the turn what only the game's course does: show the
// room, write the save, ask the quit question, play the ending. No handler reaches up for them.
enum class TurnOutcome {
    END_TURN,
    PRESENT_ROOM,
    PLAYER_DIED,
    END_PROGRAM,
    SAVE_GAME,
    CONFIRM_QUIT,
    VICTORY,
};

}  // namespace vellumore
