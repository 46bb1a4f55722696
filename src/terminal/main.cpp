// Vellumore: reads the command line, picks the terminal, runs the program and turns how it
// ended into the exit status.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include <exception>
#include <iostream>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "console/host.hpp"
#include "flow/program_end.hpp"
#include "terminal/command_line.hpp"
#include "terminal/curses_host.hpp"
#include "terminal/plain_host.hpp"
#include "terminal/plain_terminal.hpp"
#include "terminal/posix_save_store.hpp"
#include "terminal/transcript.hpp"

namespace vellumore {

namespace {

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

// The host, and for plain lines typed at a terminal its modes, which go first at the end.
struct Terminal {
    std::unique_ptr<Host> host;
    std::optional<KeysOneAtATime> keys;
    bool typedAt = false;  // a player at a keyboard, who gets Tab completion
};

void openTerminal(Terminal& terminal, bool plain)
{
    const bool keyboard = isatty(STDIN_FILENO) != 0;
    if (!plain && keyboard && isatty(STDOUT_FILENO)) {
        terminal.host = std::make_unique<CursesHost>();
        terminal.typedAt = true;
        return;
    }
    // Without --plain a keyboard at plain lines gets what it always got; on pipes, the bytes.
    terminal.typedAt = plain && keyboard;
    const PlainTerminal ends{terminal.typedAt, terminal.typedAt && isatty(STDOUT_FILENO) != 0};
    terminal.host = std::make_unique<PlainHost>(STDIN_FILENO, STDOUT_FILENO, ends);
    if (terminal.typedAt) terminal.keys.emplace(STDIN_FILENO);
}

// Everything in one scope: the host's destructor gives the terminal back before a word of
// a failure, or of a transcript cut short, goes to the error stream.
int play(const CommandLine& options, std::string& failure, std::string& transcriptNote)
{
    std::optional<Transcript> transcript;  // opened before any terminal mode
    Terminal terminal;
    try {
        if (options.transcript) transcript.emplace(*options.transcript);
        openTerminal(terminal, options.plain);
    } catch (const std::exception& error) {
        failure = describeFailure(error);
        return STATUS_FAILURE;
    }
    const RunSetup setup{.completion = terminal.typedAt,
                         .record = transcript ? &*transcript : nullptr};
    PosixSaveStore saves;
    const int status = playToTheEnd(*terminal.host, saves, setup, failure);
    // While the host's signals still hold: a last line over the file-size limit fails as the
    // others would, and a break ends a last wait on the file.
    if (transcript) transcriptNote = transcript->finish();
    return status;
}

}  // namespace

int run(const std::vector<std::string>& arguments)
{
    keepStandardStreamsOpen();
    const CommandLine options = readCommandLine(arguments);
    switch (options.action) {
        case CommandLine::Action::HELP:
            std::cout << usageText();
            return STATUS_OK;
        case CommandLine::Action::VERSION:
            std::cout << versionText();
            return STATUS_OK;
        case CommandLine::Action::REFUSE:
            std::cerr << "vellumore: " << options.complaint << " (try 'vellumore --help')\n";
            return STATUS_FAILURE;
        case CommandLine::Action::PLAY:
            break;
    }
    std::string failure;
    std::string transcriptNote;
    int status = STATUS_FAILURE;
    try {
        status = play(options, failure, transcriptNote);
    } catch (...) {
        failure = "unknown failure";
    }
    if (!failure.empty()) std::cerr << "vellumore: " << failure << '\n';
    if (!transcriptNote.empty()) std::cerr << "vellumore: " << transcriptNote << '\n';
    return status;
}

}  // namespace vellumore

int main(int argc, char* argv[]) { return vellumore::run({argv + 1, argv + argc}); }
