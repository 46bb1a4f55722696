// A file of the player's choice that the game writes as it goes (the transcript, the
// recording): refused at the start where it cannot be written or is the saved game.
#pragma once

#include <string>
#include <string_view>

#include "posix/run_files.hpp"

namespace vellumore {

class OutputFile {
public:
    enum class Opening { APPENDED, EMPTIED };
    // `what` names the file in every message ("transcript"). Throws std::runtime_error, with
    // a one-line reason, when the file cannot be opened for writing (a FIFO nobody reads is
    // refused rather than waited for), when it is the saved game (also through a link, and
    // also before there is one), which only "save" may write, or another file of the run
    // (`files`, which it joins), before anything of it is emptied.
    OutputFile(const std::string& path, std::string_view what, Opening opening, RunFiles& files);
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Writes all of it, waiting for a slow reader. After a fault (a full disk, the file size
    // limit) nothing more is written, and the game goes on without a word until finish().
    void send(std::string_view text);
    bool isOpen() const { return fd_ >= 0; }
    void close();
    // Closes the file, and removes it where this opening made it and nothing went into it:
    // for a game that does not start after all.
    void abandon();
    // Closes the file; a line for the error stream if it stopped short, unless a break cut
    // it; empty when all went well.
    std::string finish();

private:
    std::string path_;
    std::string what_;
    int fd_ = -1;
    bool made_ = false;  // the opening created the file
    bool failed_ = false;
    int error_ = 0;  // what failed it, unless a break did
};

}  // namespace vellumore
