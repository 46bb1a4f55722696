// Lines out and bytes in, for standard input and output that are no terminal.
#include "terminal/plain_host.hpp"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>

#include "console/screen.hpp"
#include "pcscreen/pc_charset.hpp"
#include "pcscreen/real_clock.hpp"
#include "posix/descriptors.hpp"

namespace vellumore {

namespace {

constexpr std::size_t READ_CHUNK = 4096;

}  // namespace

// A reader that goes away ends the game quietly: SIGPIPE is one of the break signals.
PlainHost::PlainHost(int inputFd, int outputFd, PlainTerminal terminal)
    : input_(inputFd),
      output_(outputFd),
      terminal_(terminal),
      // Only a keyboard has a break key, editing characters and escape sequences: bytes
      // from a pipe are characters, Ctrl+C's, Ctrl+U's and Escape's too.
      decoder_({.breakKey = terminal.keyboard,
                .escapeSequences = terminal.keyboard,
                .keyboard = terminal.keyboard ? std::optional(terminal.editing) : std::nullopt})
{
}

PlainHost::~PlainHost()
{
    if (!sentPart_.empty()) send("\n");  // whatever comes next starts on a line of its own
}

void PlainHost::send(const std::string& text)
{
    if (!outputGone_ && !writeAll(output_, text)) outputGone_ = true;
}

void PlainHost::present(const Screen& screen)
{
    const TextLog& log = screen.log();
    if (sendingLine_ < log.firstKept()) {  // more lines than the log keeps went by unseen
        sendingLine_ = log.firstKept();
        sentPart_.clear();
    }
    const std::size_t current = log.endIndex() - 1;
    std::string text;
    if (terminal_.display && KeysOneAtATime::continued() && !sentPart_.empty()) {
        // Back from a stop, below what the shell said: the line that was being written,
        // typing and all, once more on a line of its own.
        text += '\n';
        sentPart_.clear();
    }
    for (;;) {
        const std::string_view line = log.line(sendingLine_);
        if (line.starts_with(sentPart_)) {
            appendPcText(text, line.substr(sentPart_.size()));
        } else if (terminal_.display && appendTakeBack(text, sentPart_, line, output_)) {
            // erased where it stood
        } else {
            // Taken back after it had gone out (a Backspace): the line again, whole.
            text += '\n';
            appendPcText(text, line);
        }
        if (sendingLine_ == current) {
            sentPart_ = line;
            break;
        }
        text += '\n';
        ++sendingLine_;
        sentPart_.clear();
    }
    send(text);
}

void PlainHost::deliver(std::vector<TypedKey> keys)
{
    for (TypedKey& typed : keys) {
        switch (typed.kind) {
            case TypedKey::Kind::KEY:
                keys_.push_back(std::move(typed.key));
                break;
            case TypedKey::Kind::BREAK:
                BreakSignals::raise();  // as in full screen
                break;
            case TypedKey::Kind::SUSPEND:
                // Stopped as from outside: the terminal's modes go back to the shell's
                // meanwhile (KeysOneAtATime).
                std::raise(SIGTSTP);
                break;
            case TypedKey::Kind::REDRAW:
            case TypedKey::Kind::NOTHING:
                break;  // plain lines have no screen to draw anew
        }
    }
}

bool PlainHost::readInput(int timeoutMs)
{
    if (inputEnded_ || BreakSignals::raised()) return false;
    // The output is watched for its errors only: a reader that went away ends the game even
    // while the game has nothing to write, as when it reads answers it does not take.
    const InputEvents events = waitForInput(input_, signals_.wakeFd(), timeoutMs, output_);
    if (events.outputGone) outputGone_ = true;
    if (!events.input) return false;
    char buffer[READ_CHUNK];
    const auto got = read(input_, buffer, sizeof buffer);
    if (got > 0) {
        escapeWaitedMs_ = 0;
        deliver(decoder_.decode(std::string_view(buffer, static_cast<std::size_t>(got))));
    } else if (got == 0 || (errno != EINTR && errno != EAGAIN)) {
        inputEnded_ = true;
        deliver(decoder_.flush());  // the rest will never come
    }
    return true;
}

// An Escape held waits for the rest of its sequence only as long as the game waits for keys:
// bytes that come while the game is busy are all there when it next looks.
void PlainHost::waitForInputOrTick(double tickDeadline)
{
    const int untilTick = millisecondsUntil(tickDeadline, ticksSinceMidnight());
    if (!decoder_.holdsEscape()) {
        readInput(untilTick);
        return;
    }
    const int delay = ESCAPE_DELAY_MS - escapeWaitedMs_;
    const bool tickFirst = untilTick >= 0 && untilTick < delay;
    const int timeout = tickFirst ? untilTick : delay;
    if (readInput(timeout) || !decoder_.holdsEscape()) return;
    escapeWaitedMs_ += timeout;
    if (escapeWaitedMs_ < ESCAPE_DELAY_MS) return;
    escapeWaitedMs_ = 0;
    deliver(decoder_.flush());  // nothing followed: the Escape key itself
}

std::optional<Key> PlainHost::takeKey()
{
    if (keys_.empty()) readInput(0);
    if (keys_.empty()) return std::nullopt;
    Key key = std::move(keys_.front());
    keys_.pop_front();
    return key;
}

void PlainHost::waitForKeyOrTick(double tickDeadline)
{
    if (!keys_.empty() || breakRequested()) return;
    if (!inputEnded_) {
        waitForInputOrTick(tickDeadline);
        return;
    }
    if (tickDeadline >= NO_DEADLINE) {
        waitingInVain_ = true;
        return;
    }
    // A pause after the end of the input: nobody is there to watch it, so the clock jumps to
    // its end, and the game writes what the last line began without making anyone wait.
    skippedTicks_ += std::max(0.0, ticksUntil(tickDeadline, ticksSinceMidnight()));
}

void PlainHost::waitForTick(double tickDeadline)
{
    // Only a type-ahead full to the brim makes the game wait so: the input runs that far
    // ahead of the game, as a script's does, and nobody watches the pause. The clock jumps
    // to its end, as after the end of the input, and a script of any length plays at once.
    if (tickDeadline >= NO_DEADLINE) return;
    skippedTicks_ += std::max(0.0, ticksUntil(tickDeadline, ticksSinceMidnight()));
}

void PlainHost::waitWatched(double tickDeadline)
{
    // A replay's pause passes as it did, also after the end of the input, which the game
    // meets only when it next waits for a key itself. Input is read while no key waits, so
    // that a keyboard's break key is seen; no more than one read's worth waits for the game.
    if (breakRequested()) return;
    const int timeoutMs = millisecondsUntil(tickDeadline, ticksSinceMidnight());
    if (timeoutMs == 0) return;
    if (keys_.empty() && !inputEnded_) {
        waitForInputOrTick(tickDeadline);
        return;
    }
    const InputEvents events = waitForInput(-1, signals_.wakeFd(), timeoutMs, output_);
    if (events.outputGone) outputGone_ = true;
}

double PlainHost::ticksSinceMidnight()
{
    return std::fmod(realTicksSinceMidnight() + skippedTicks_, TICKS_PER_DAY);
}

bool PlainHost::breakRequested() { return waitingInVain_ || outputGone_ || BreakSignals::raised(); }

}  // namespace vellumore
