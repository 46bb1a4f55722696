// The files one run of the game reads and writes (the recording replayed, the recording made,
// the transcript, the saved game, and its input and output where they are files) are
// different files: judged by the file itself, its device and inode with every link followed,
// not by its name. Two of them as one file would interleave their streams, or write over the
// recording being replayed.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace vellumore {

class RunFiles {
public:
    // The saved game, where there is one now, is the first file of the run.
    RunFiles();

    // Claims the file open at `fd` for `what` ("the transcript 'walk.txt'"), a file the run
    // writes or only reads. Throws std::runtime_error, with one line that names both, when it
    // is a file the run has already claimed. A device (/dev/null, a terminal) is claimed by none.
    void claim(int fd, const std::string& what, bool written);
    // Claims the game's input and output where each is a plain file (`< script`, `> out`), so
    // that no file of the run is the one the keys come from, or the one the game writes its
    // lines to: a recording made there would empty the script, or be mixed into the lines.
    // A pipe, a socket or a terminal is claimed by none.
    void claimStandardStreams();

private:
    struct Claimed {
        dev_t device;
        ino_t inode;
        std::string what;  // empty for the saved game
    };
    std::vector<Claimed> claimed_;
};

}  // namespace vellumore
