// One run of the program, set up the same way for every front end, from its start to its
// end, and how it ended as an exit status.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace vellumore {

struct FatalError;
class Host;
class LineRecord;
class PlayWatcher;
class RecordingSink;
class RecordingText;
class ReplayControls;
class SaveStore;

inline constexpr int STATUS_OK = 0;
inline constexpr int STATUS_FATAL_ERROR = 1;  // the report stands on the screen
inline constexpr int STATUS_FAILURE = 2;      // the program itself, or its command line, went wrong

// A recording played again before the game plays on: its text, judged whole, and how much
// faster its waits pass (0: at once). After the run, `note` says where the replay went
// astray, or that the game ended before the recording did; empty when it went as recorded.
// `at`: the replay stands at that command of the player's first (see ReplayHost), paused
// for the controls, or played on live from there without them; it gets there quickly (no
// waits, nothing drawn) where there are controls, and at its speed where there are none.
struct Replay {
    RecordingText* recording = nullptr;
    double speed = 1;
    std::string note;
    std::optional<std::size_t> at;
    ReplayControls* controls = nullptr;  // the player's keys or buttons for the replay
    // The whole recording quickly, and on live where it ends or was broken off: a game
    // resumed (see ReplayHost::catchUp). Without `at` and controls.
    bool catchUp = false;
    // Called once the recording is over, as the game first asks the live host.
    std::function<void()> wentLive = nullptr;
};

// What a front end chooses for its run, besides its host.
struct RunSetup {
    bool completion = false;             // Tab completes words: a player at a keyboard (in a
                                         // replay: as in the recorded game)
    PlayWatcher* watcher = nullptr;      // a view beside the screen that follows the game
    LineRecord* record = nullptr;        // where the game's lines go besides the screen
    RecordingSink* recording = nullptr;  // where the game's recording goes
    Replay* replay = nullptr;            // answers from a recording first; no saved game touched
                                         // within it, the player's saved game after it
    FatalError* fatal = nullptr;         // where a fatal error's number and place go
    bool* ended = nullptr;               // set where the game itself ended: quit, or the victory
    // Called as a replay starts over from its first event for a step back: the run's own
    // record and recording start afresh with it, and get the same lines again. Where it is
    // set, a replay may step back although the run records; where it is not, only a run that
    // writes no record and no recording may (its lines would hold the commands twice).
    std::function<void()> rewound = nullptr;
};

// What went wrong with the exception being handled (called in its handler), in words for the
// error stream; none of them takes memory to say. It asks the exception itself, not its
// type's run-time information, which the page's game is built without.
const char* describeFailure();

// Builds the run's Console on the host, with the set-up's completion, watcher and record,
// and runs the program until it ends, by quitting, the victory, the break key or an error,
// keeping the saved game in `saves`; then presents its last screen. Nothing escapes. For
// STATUS_FAILURE, `failure` says what went wrong, except for a replay that did not go as
// recorded (astray, or the game ended before the recording did): its `note` says that.
int playToTheEnd(Host& host, SaveStore& saves, const RunSetup& setup, std::string& failure);

}  // namespace vellumore
