// The terminal game's kept game: the one to resume (--resume), and the one written as this
// game goes, where the game keeps one at all.
#pragma once

#include <optional>
#include <string>

#include "posix/kept_game.hpp"
#include "posix/run_files.hpp"
#include "posix/state_folder.hpp"
#include "recording/recording_format.hpp"

namespace vellumore {

// The environment variable that, set to anything but empty, turns keeping off as --no-keep
// does.
inline constexpr const char* NO_KEEP_VARIABLE = "VELLUMORE_NO_KEEP";

class KeptRun {
public:
    // The state folder and the current folder, from the environment.
    KeptRun();

    // The kept game of this folder, judged whole as a recording of this game; otherwise
    // one line for the error stream (nothing to resume, damaged, of other rules), the file
    // left as it is.
    std::optional<RecordingText> resume(RunFiles& files, std::string& failure);
    // The path the resumed game is named by in the notes after the game.
    const std::string& resumedPath() const { return resumedPath_; }

    // Keeps this game from now on (`resumed`: the recording it resumes). A game that cannot
    // be kept plays on; finish() says why.
    void keep(RunFiles& files, const RecordingText* resumed);
    RecordingSink* sink() { return file_ ? &*file_ : nullptr; }
    // For a game that does not start after all: nothing of it stays.
    void abandon();
    // The game is over (`ended` of itself: quit, the victory): a line for the error stream,
    // or empty.
    std::string finish(bool ended);

private:
    std::optional<std::string> statePath_;
    std::optional<std::string> folder_;
    std::optional<StateFolder> state_;
    std::optional<KeptGameFile> file_;
    std::string resumedPath_;
    std::string failure_;  // why this game is not kept
};

}  // namespace vellumore
