// What a view beside the screen may follow of the game's course: each new game, each saved
// game loaded, and each room presented, lit or in the dark. The browser's map watches; the
// terminal has no watcher, and the game then only tests for one. A front end hands its
// watcher to the run (RunSetup in program_end.hpp).
#pragma once

#include "world/ids.hpp"

namespace vellumore {

class PlayWatcher {
public:
    virtual ~PlayWatcher() = default;
    // A new game has been set up: the first, another after "Play again", or the one after a
    // death. Its first room follows with the first presentation.
    virtual void gameStarted() = 0;
    // The saved game has been loaded; the presentation of its room follows.
    virtual void savedGameLoaded() = 0;
    // The room's presentation: `lit` when its description was shown, not the darkness line.
    virtual void roomPresented(RoomId room, bool lit) = 0;
};

}  // namespace vellumore
