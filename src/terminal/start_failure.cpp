// The report of a full screen that could not start.
#include "terminal/start_failure.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace vellumore {

std::string startFailureReport(int error, bool descriptorFree, const char* type)
{
    // Reading the terminal's description takes a file: without one, ncurses says only that
    // it found no description, and its errno is that of the last place it looked.
    if (!descriptorFree || error == EMFILE || error == ENFILE)
        return "the full screen cannot start: no file descriptor is free (too many files are "
               "open)";
    if (error == ENOMEM) return "the full screen cannot start: not enough memory";
    return std::string("the terminal type '") + (type ? type : "") +
           "' cannot show a full screen; play in plain lines there with --plain";
}

bool descriptorFree()
{
    const int fd = open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno != EMFILE && errno != ENFILE;
    close(fd);
    return true;
}

}  // namespace vellumore
