// Vellumore: picks the terminal, runs the program and turns how it ended into the exit status.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include <exception>
#include <iostream>
#include <memory>
#include <new>
#include <string>

#include "console/console.hpp"
#include "flow/program.hpp"
#include "terminal/curses_host.hpp"
#include "terminal/plain_host.hpp"

namespace vellumore {

namespace {

constexpr int STATUS_OK = 0;
constexpr int STATUS_FATAL_ERROR = 1;  // the report stands on the screen
constexpr int STATUS_FAILURE = 2;      // the program itself went wrong

// A standard stream the caller closed (vellumore <&-) is opened onto /dev/null, before
// anything else is opened: otherwise the next file or pipe the game opens would take its
// number, and the game would read its own wake-up pipe as the keyboard or write the screen
// into it. Closed input is thus an input that has ended.
void keepStandardStreamsOpen()
{
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (fcntl(fd, F_GETFD) >= 0 || errno != EBADF) continue;
        const int opened = open("/dev/null", O_RDWR);  // the lowest free number: this one
        if (opened >= 0 && opened != fd) close(opened);
    }
}

std::unique_ptr<Host> makeHost()
{
    if (isatty(STDIN_FILENO) && isatty(STDOUT_FILENO)) return std::make_unique<CursesHost>();
    return std::make_unique<PlainHost>(STDIN_FILENO, STDOUT_FILENO);
}

// What went wrong, in words for the error stream; none of them takes memory to say.
const char* describe(const std::exception& error)
{
    return dynamic_cast<const std::bad_alloc*>(&error) != nullptr ? "out of memory" : error.what();
}

// The game ends, and the player sees its last screen; the break key may be down still. If
// even that fails (no memory left), the screen stays as it was last drawn.
void presentLastScreen(Console& console)
{
    try {
        console.present();
    } catch (...) {
    }
}

// Everything in one scope: the host's destructor gives the terminal back before a word of
// a failure goes to the error stream.
int play(std::string& failure)
{
    std::unique_ptr<Host> host;
    try {
        host = makeHost();
    } catch (const std::exception& error) {
        failure = describe(error);
        return STATUS_FAILURE;
    }
    Console console{*host};
    int status = STATUS_OK;
    try {
        runProgram(console);
    } catch (const ProgramBreak&) {
        status = STATUS_OK;
    } catch (const FatalError&) {
        status = STATUS_FATAL_ERROR;
    } catch (const std::exception& error) {
        failure = describe(error);
        status = STATUS_FAILURE;
    } catch (...) {
        failure = "unknown failure";
        status = STATUS_FAILURE;
    }
    presentLastScreen(console);
    return status;
}

}  // namespace

// Nothing escapes from here: an exception out of main would abort the program with the
// terminal still in the game's hands.
int run()
{
    keepStandardStreamsOpen();
    std::string failure;
    int status = STATUS_FAILURE;
    try {
        status = play(failure);
    } catch (...) {
        failure = "unknown failure";
    }
    if (!failure.empty()) std::cerr << "vellumore: " << failure << '\n';
    return status;
}

}  // namespace vellumore

int main() { return vellumore::run(); }
