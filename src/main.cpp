// Vellumore: picks the terminal, runs the program and turns how it ended into the exit status.
#include <unistd.h>

#include <exception>
#include <iostream>
#include <memory>
#include <string>

#include "console/console.hpp"
#include "flow/program_end.hpp"
#include "terminal/curses_host.hpp"
#include "terminal/plain_host.hpp"

namespace vellumore {

namespace {

std::unique_ptr<Host> makeHost()
{
    if (isatty(STDIN_FILENO) && isatty(STDOUT_FILENO)) return std::make_unique<CursesHost>();
    return std::make_unique<PlainHost>(STDIN_FILENO, STDOUT_FILENO);
}

// Everything in one scope: the host's destructor gives the terminal back before a word of
// a failure goes to the error stream.
int play(std::string& failure)
{
    std::unique_ptr<Host> host;
    try {
        host = makeHost();
    } catch (const std::exception& error) {
        failure = error.what();
        return STATUS_FAILURE;
    }
    Console console{*host};
    return playToTheEnd(console, failure);
}

}  // namespace

int run()
{
    std::string failure;
    const int status = play(failure);
    if (!failure.empty()) std::cerr << "vellumore: " << failure << '\n';
    return status;
}

}  // namespace vellumore

int main() { return vellumore::run(); }
