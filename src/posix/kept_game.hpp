// The game kept for --resume: the recording of the game last played in a folder, unless it
// ended of itself (quit, the victory), one file a folder in the state folder. Its text:
//   vellumore-kept-game 1
//   folder /home/ann/games      the folder it was started in ('%', control bytes as %XX)
//   vellumore-recording 1       the recording, as --record writes it
//   ...
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "posix/run_files.hpp"
#include "posix/state_folder.hpp"
#include "recording/play_recorder.hpp"
#include "recording/recording_source.hpp"

namespace vellumore {

inline constexpr std::string_view KEPT_GAME_HEADER = "vellumore-kept-game 1";

// The file's name for the folder (an absolute path): from a fingerprint of the path, so that
// no byte of the path comes into a name; the path itself is inside, so a clash is seen.
std::string keptGameName(const std::string& folder);
// The first two lines, with their line feeds.
std::string keptGameHead(const std::string& folder);
// What the first two lines say: the folder, and where the recording begins. Nothing for a
// text that does not begin with them (the first bytes of the file, at least the two lines).
struct KeptGameHead {
    std::string folder;
    std::size_t length = 0;
};
std::optional<KeptGameHead> readKeptGameHead(std::string_view text);

// The current folder as a kept game names it, links resolved; nothing where it has no name.
std::optional<std::string> currentFolder();

// The kept game of `folder`: its recording, to be judged and replayed (the file joins
// `files`); NothingKept where there is none, or where the file of its name is another
// folder's; otherwise one line that names the file and says why it cannot be resumed.
struct NothingKept {};
using KeptGameOpening = std::variant<std::unique_ptr<RecordingSource>, NothingKept, std::string>;
KeptGameOpening openKeptGame(const StateFolder& state, const std::string& folder, RunFiles& files);

// The kept game of `folder` as it is played: written to a new file beside the kept one, which
// replaces that one (at once, by a rename) at the first prompt after the game's first command
// and is written at every prompt after it: a game left at its title leaves the kept game
// alone. A resumed game replaces it only once its recording has been played to its end, so
// that a resume that goes astray leaves the kept game as it was.
class KeptGameFile final : public RecordingSink {
public:
    // Throws std::runtime_error, with one line, when the new file cannot be made, or where
    // the kept game of this name is another folder's (which stays).
    KeptGameFile(const StateFolder& state, const std::string& folder, RunFiles& files);
    ~KeptGameFile() override;
    KeptGameFile(const KeptGameFile&) = delete;
    KeptGameFile& operator=(const KeptGameFile&) = delete;

    // The recording being resumed: the old kept game stays until it is at its end.
    void replacesOnceAtEnd(const RecordingText& resumed) { resumed_ = &resumed; }

    void writeLine(std::string_view line) override;
    void flush() override;
    // The game is over. Where it `ended` of itself, the kept game goes; otherwise what is
    // left is written. A new file that never replaced the old one goes. A line for the error
    // stream where the writes stopped short; empty when all went well.
    std::string finish(bool ended);
    // For a game that does not start after all: the new file goes, the kept game stays.
    void abandon() { removeNew(); }

private:
    struct FileId {
        dev_t device = 0;
        ino_t inode = 0;
    };
    bool named(const std::string& name, FileId file) const;  // the name holds that file
    void removeNew();

    int stateFd_;
    std::string name_;
    std::string newName_;
    std::string shownPath_;
    int fd_ = -1;
    FileId mine_;
    FileId old_;             // the kept game there was, where it is this folder's
    bool begun_ = false;     // a line was entered at the prompt
    bool replaced_ = false;  // the new file has the kept game's name
    const RecordingText* resumed_ = nullptr;
    std::string waiting_;  // lines since the last prompt
    int error_ = 0;        // what stopped the writes
};

}  // namespace vellumore
