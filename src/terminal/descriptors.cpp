// The write loop and the wait on input beside the wake-up pipe.
#include "terminal/descriptors.hpp"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace vellumore {

// A short write only trims the front of the text and the loop goes on; EINTR retries at once, and
// EAGAIN sleeps in poll until there is room. The wait on input is a single poll, its results
// turned into flags for the caller.
bool writeAll(int fd, std::string_view text)
{
    while (!text.empty()) {
        const auto written = write(fd, text.data(), text.size());
        if (written > 0) {
            text.remove_prefix(static_cast<std::size_t>(written));
        } else if (written < 0 && errno == EAGAIN) {
            pollfd writable{fd, POLLOUT, 0};
            poll(&writable, 1, -1);
        } else if (written < 0 && errno != EINTR) {
            return false;
        }
    }
    return true;
}

InputEvents waitForInput(int inputFd, int wakeFd, int timeoutMs, int outputFd)
{
    constexpr short GONE = POLLHUP | POLLERR | POLLNVAL;
    pollfd watched[3] = {{inputFd, POLLIN, 0}, {wakeFd, POLLIN, 0}, {outputFd, 0, 0}};
    InputEvents events;
    // A timeout, a signal and a failed poll all leave every flag false.
    if (poll(watched, 3, timeoutMs) <= 0) return events;
    events.input = watched[0].revents != 0;
    events.inputGone = (watched[0].revents & GONE) != 0;
    events.outputGone = (watched[2].revents & (POLLHUP | POLLERR)) != 0;
    return events;
}

}  // namespace vellumore
