// Writing to and waiting on file descriptors, as both real hosts do it.
#pragma once

#include <string_view>

namespace vellumore {

// Writes all of `text`, waiting where a reader set the descriptor non-blocking. False when
// the output has gone (nobody reads it any more, or it is no descriptor). Safe in a signal
// handler: it calls write and poll only.
bool writeAll(int fd, std::string_view text);

struct InputEvents {
    bool input = false;       // a read would not block: bytes, the end, or an error
    bool inputGone = false;   // hung up, failed, or no descriptor at all
    bool outputGone = false;  // the output's reader went away, or it hung up
};

// Waits up to `timeoutMs` (-1: without end) for input on `inputFd` or a byte on `wakeFd`,
// the pipe a signal handler writes to. `outputFd` is watched for its errors only. A
// descriptor below 0 is not watched. Comes back early on a signal too.
InputEvents waitForInput(int inputFd, int wakeFd, int timeoutMs, int outputFd = -1);

}  // namespace vellumore
