// The page's reading view follows the screen's log of lines: what a host hands it at each
// present, in the plain lines that --plain prints.
#pragma once

#include <cstddef>
#include <string>

#include "console/screen.hpp"

namespace vellumore {

struct ReadingUpdate {
    std::string finished;  // the lines ended since the last update, each with its '\n'
    std::string current;   // the line being written now, as far as it goes
    bool changed = false;  // either of them differs from the last update
};

// Remembers how far the page has been told. The first finished line of an update continues
// the current line of the update before it.
class ReadingLines {
public:
    ReadingUpdate update(const TextLog& log);

private:
    std::size_t next_ = 0;  // the first line of the log not yet handed over finished
    std::string current_;
};

}  // namespace vellumore
