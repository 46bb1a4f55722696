// Vellumore: reads the command line, picks the terminal, runs the program and turns how it
// ended into the exit status.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include <exception>
#include <iostream>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "console/host.hpp"
#include "flow/game_origin.hpp"
#include "flow/program_end.hpp"
#include "posix/posix_save_store.hpp"
#include "posix/recording_file.hpp"
#include "posix/run_files.hpp"
#include "posix/transcript.hpp"
#include "recording/recording_format.hpp"
#include "recording/recording_tee.hpp"
#include "recording/replay_keys.hpp"
#include "terminal/command_line.hpp"
#include "terminal/curses_host.hpp"
#include "terminal/editing_characters.hpp"
#include "terminal/kept_run.hpp"
#include "terminal/plain_host.hpp"
#include "terminal/plain_terminal.hpp"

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
    bool fullScreen = false;
};

void openTerminal(Terminal& terminal, bool plain)
{
    const bool keyboard = isatty(STDIN_FILENO) != 0;
    if (!plain && keyboard && isatty(STDOUT_FILENO)) {
        terminal.host = std::make_unique<CursesHost>();
        terminal.typedAt = true;
        terminal.fullScreen = true;
        return;
    }
    // Without --plain a keyboard at plain lines gets what it always got; on pipes, the bytes.
    terminal.typedAt = plain && keyboard;
    const PlainTerminal ends{.keyboard = terminal.typedAt,
                             .display = terminal.typedAt && isatty(STDOUT_FILENO) != 0,
                             .editing = terminal.typedAt ? terminalEditingCharacters(STDIN_FILENO)
                                                         : EditingCharacters{}};
    terminal.host = std::make_unique<PlainHost>(STDIN_FILENO, STDOUT_FILENO, ends);
    if (terminal.typedAt) terminal.keys.emplace(STDIN_FILENO);
}

// The recording to replay, judged whole as it is read before anything else is opened: a
// refused one starts no game and empties no file of --record.
std::optional<RecordingText> openReplay(const CommandLine& options, RunFiles& files,
                                        std::string& failure)
{
    if (!options.replay) return std::nullopt;
    auto opened = openRecordingFile(*options.replay, files);
    if (auto* complaint = std::get_if<std::string>(&opened)) {
        failure = *complaint;
        return std::nullopt;
    }
    auto judged =
        RecordingText::open(std::move(std::get<std::unique_ptr<RecordingSource>>(opened)));
    if (auto* fault = std::get_if<std::string>(&judged)) {
        failure = "the recording '" + *options.replay + "' " + *fault;
        return std::nullopt;
    }
    if (const auto other = otherRules(std::get<RecordingText>(judged).origin())) {
        failure = "the recording '" + *options.replay + "' " + *other;
        return std::nullopt;
    }
    return std::move(std::get<RecordingText>(judged));
}

// What the replay has to say after the game (`named` its file): where it went astray, or a
// last line cut short, which a kept game's file may well have (killed as it wrote).
void noteReplay(const std::string& named, const Replay& replay, std::vector<std::string>& notes)
{
    if (!replay.recording->fault().empty())
        notes.push_back(named + " " + replay.recording->fault() + "; the replay ended there");
    else if (const auto cut = replay.recording->cutLine(); cut && !replay.catchUp)
        notes.push_back(named + " ends in the middle of line " + std::to_string(*cut) +
                        ", which was not replayed");
    if (!replay.note.empty()) notes.push_back(named + ": " + replay.note);
}

// A game at a keyboard is kept for --resume, unless the player turned keeping off; a game
// on pipes (tests, bots) and a replay keep nothing.
bool keptForResume(const CommandLine& options)
{
    const char* off = std::getenv(NO_KEEP_VARIABLE);
    return !options.noKeep && (off == nullptr || *off == '\0') && !options.replay &&
           isatty(STDIN_FILENO) != 0;
}

// The host's destructor gives the terminal back before a word of a failure, or of a file
// cut short, goes to the error stream.
int play(const CommandLine& options, std::string& failure, std::vector<std::string>& notes)
{
    RunFiles files;  // each file of the run a file of its own
    try {
        files.claimStandardStreams();
    } catch (const std::exception&) {
        failure = describeFailure();
        return STATUS_FAILURE;
    }
    KeptRun kept;
    std::optional<RecordingText> recorded =
        options.resume ? kept.resume(files, failure) : openReplay(options, files, failure);
    if ((options.replay || options.resume) && !recorded) return STATUS_FAILURE;
    std::optional<Transcript> transcript;  // opened before any terminal mode
    std::optional<RecordingFile> recording;
    Terminal terminal;
    try {
        if (options.transcript) transcript.emplace(*options.transcript, files);
        if (options.record) recording.emplace(*options.record, files);
        if (keptForResume(options)) kept.keep(files, recorded ? &*recorded : nullptr);
        openTerminal(terminal, options.plain);
    } catch (const std::exception&) {
        failure = describeFailure();
        // A file this start made, and left empty, goes again with the game that never began.
        if (transcript) transcript->abandon();
        if (recording) recording->abandon();
        kept.abandon();
        return STATUS_FAILURE;
    }
    // The full screen's replay has its keys; the plain lines play on from the input.
    // A resumed game is played quickly to where it was left, and on live from there.
    std::optional<ReplayKeys> keys;
    if (options.replay && terminal.fullScreen) keys.emplace(*terminal.host);
    std::optional<Replay> replay;
    if (recorded)
        replay.emplace(Replay{.recording = &*recorded,
                              .speed = options.resume ? 0 : options.speed,
                              .note = {},
                              .at = options.at,
                              .controls = keys ? &*keys : nullptr,
                              .catchUp = options.resume});
    // The recording of --record and the kept game, where there are both.
    std::optional<RecordingTee> both;
    RecordingSink* sink = recording ? &*recording : kept.sink();
    if (recording && kept.sink() != nullptr) sink = &both.emplace(*recording, *kept.sink());
    bool ended = false;
    const RunSetup setup{.completion = terminal.typedAt,
                         .record = transcript ? &*transcript : nullptr,
                         .recording = sink,
                         .replay = replay ? &*replay : nullptr,
                         .ended = &ended};
    PosixSaveStore saves;
    const int status = playToTheEnd(*terminal.host, saves, setup, failure);
    // While the host's signals still hold: a last line over the file-size limit fails as the
    // others would, and a break ends a last wait on the file.
    if (transcript) notes.push_back(transcript->finish());
    if (recording) notes.push_back(recording->finish());
    notes.push_back(kept.finish(ended));
    if (replay)
        noteReplay(options.resume ? "the kept game '" + kept.resumedPath() + "'"
                                  : "the recording '" + *options.replay + "'",
                   *replay, notes);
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
    std::vector<std::string> notes;  // of the files beside the game, each a line or empty
    int status = STATUS_FAILURE;
    try {
        status = play(options, failure, notes);
    } catch (...) {
        failure = "unknown failure";
    }
    if (!failure.empty()) std::cerr << "vellumore: " << failure << '\n';
    for (const std::string& note : notes)
        if (!note.empty()) std::cerr << "vellumore: " << note << '\n';
    return status;
}

}  // namespace vellumore

int main(int argc, char* argv[]) { return vellumore::run({argv + 1, argv + argc}); }
