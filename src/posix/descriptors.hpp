// Writing to and waiting on file descriptors, as both real hosts do it.
#pragma once

#include <string_view>

namespace vellumore {

// Writes all of `text`, waiting as long as the reader takes (also where a reader set the
// descriptor non-blocking), until a break: a break signal ends the wait at once, and after
// a break what is still to go gets no more than BreakSignals::graceLeftMs. False, with
// errno saying why, when not all of it went: the output has gone (nobody reads it any more,
// or it is no descriptor), is full, or was cut by the break.
bool writeAll(int fd, std::string_view text);

// Writes what of `text` goes out within `timeoutMs` without ever waiting in a write; true if
// it all went. Safe in a signal handler: it calls fcntl, write, poll and clock_gettime only.
bool writeWithin(int fd, std::string_view text, int timeoutMs);

struct InputEvents {
    bool input = false;       // a read would not block: bytes, the end, or an error
    bool inputGone = false;   // hung up, failed, or no descriptor at all
    bool outputGone = false;  // the output's reader went away, or it hung up
};

// Waits up to `timeoutMs` (-1: without end) for input on `inputFd` or a byte on `wakeFd`,
// the non-blocking pipe a signal handler writes to, which it empties then. `outputFd` is
// watched for its errors only. A descriptor below 0 is not watched. Comes back early on a
// signal too.
InputEvents waitForInput(int inputFd, int wakeFd, int timeoutMs, int outputFd = -1);

}  // namespace vellumore
