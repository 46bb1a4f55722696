// The write loops and the wait on input beside the wake-up pipe.
#include "posix/descriptors.hpp"

#include <fcntl.h>
#include <limits.h>
#include <poll.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "posix/break_signals.hpp"

namespace vellumore {

namespace {

long nowMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000L + now.tv_nsec / 1000000L;
}

}  // namespace

bool writeAll(int fd, std::string_view text)
{
    if (!BreakSignals::raised()) {
        const BreakSignals::Waiting waiting(fd);
        // A signal between the look at the flag and the write cuts the descriptor: the write
        // then cannot wait.
        while (!text.empty() && !BreakSignals::raised()) {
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
        if (waiting.cut()) {
            errno = EINTR;
            return false;
        }
    }
    return text.empty() || writeWithin(fd, text, BreakSignals::graceLeftMs());
}

bool writeWithin(int fd, std::string_view text, int timeoutMs)
{
    const int flags = fcntl(fd, F_GETFL);
    if (flags < 0) return false;
    // The flag belongs to the open file, which others may share: it is put back at once.
    if ((flags & O_NONBLOCK) == 0) fcntl(fd, F_SETFL, flags | O_NONBLOCK);
    const long deadline = nowMs() + timeoutMs;
    int error = 0;
    while (!text.empty()) {
        const auto written = write(fd, text.data(), std::min<std::size_t>(text.size(), PIPE_BUF));
        if (written > 0) {
            text.remove_prefix(static_cast<std::size_t>(written));
            continue;
        }
        error = written < 0 ? errno : EAGAIN;
        if (error != EAGAIN && error != EINTR) break;
        const long left = deadline - nowMs();
        if (left <= 0) break;
        pollfd writable{fd, POLLOUT, 0};
        poll(&writable, 1, static_cast<int>(left));
    }
    if ((flags & O_NONBLOCK) == 0) fcntl(fd, F_SETFL, flags);
    errno = error;
    return text.empty();
}

InputEvents waitForInput(int inputFd, int wakeFd, int timeoutMs, int outputFd)
{
    constexpr short GONE = POLLHUP | POLLERR | POLLNVAL;
    pollfd watched[3] = {{inputFd, POLLIN, 0}, {wakeFd, POLLIN, 0}, {outputFd, 0, 0}};
    InputEvents events;
    if (poll(watched, 3, timeoutMs) <= 0) return events;
    if ((watched[1].revents & POLLIN) != 0) {
        // Emptied for the next wait; what woke it stays known by its own flag.
        char bytes[64];
        while (read(wakeFd, bytes, sizeof bytes) > 0) {
        }
    }
    events.input = watched[0].revents != 0;
    events.inputGone = (watched[0].revents & GONE) != 0;
    events.outputGone = (watched[2].revents & (POLLHUP | POLLERR)) != 0;
    return events;
}

}  // namespace vellumore
