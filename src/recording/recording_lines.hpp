// A recording's text a line at a time, through a buffer of one block and the longest line: the
// memory of a short recording whatever the length of the text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "recording/recording_source.hpp"

namespace vellumore {

class RecordingLines {
public:
    enum class Status {
        WHOLE,     // a line and its line feed
        CUT,       // the last bytes of the text, with no line feed after them
        TOO_LONG,  // more than the longest line before a line feed
        END,       // nothing more
        FAILED,    // the source could not be read: its failure() says why
    };
    struct Line {
        Status status = Status::END;
        std::string_view text;  // without its line end (a line feed, or CR LF); valid until next()
    };

    // `source` must outlive this; lines longer than `longest` bytes are TOO_LONG.
    RecordingLines(RecordingSource& source, std::size_t longest);

    Line next();
    // How many bytes of the text have been read so far (a block at most past the line given).
    std::uint64_t bytesRead() const { return read_; }

private:
    bool fill();  // false when the source failed

    RecordingSource& source_;
    std::size_t longest_;
    std::string buffer_;
    std::size_t start_ = 0;   // where the next line begins in the buffer
    std::size_t filled_ = 0;  // the end of what the buffer holds
    std::uint64_t read_ = 0;
    bool ended_ = false;  // the source has said it has nothing more
};

}  // namespace vellumore
