// The host for input or output that is no terminal: the text as lines, the keys as bytes.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "console/host.hpp"
#include "pcscreen/key_decoder.hpp"
#include "posix/break_signals.hpp"
#include "terminal/plain_terminal.hpp"

namespace vellumore {

// Playable by a script, a screen reader or a bot: what the game writes goes out as plain
// lines in UTF-8, with no escape sequence, and each byte that comes in is a key (a line
// feed is Enter). Once the input has ended, nothing waits: a pause passes at once, so the
// answer to the last line is written in full, and where the game would wait for a key the
// program ends as the break key ends it.
class PlainHost final : public Host {
public:
    PlainHost(int inputFd, int outputFd, PlainTerminal terminal = {});
    ~PlainHost() override;
    PlainHost(const PlainHost&) = delete;
    PlainHost& operator=(const PlainHost&) = delete;

    void present(const Screen& screen) override;
    std::optional<Key> takeKey() override;
    void waitForKeyOrTick(double tickDeadline) override;
    void waitForTick(double tickDeadline) override;
    void waitWatched(double tickDeadline) override;
    double ticksSinceMidnight() override;
    bool breakRequested() override;

private:
    bool readInput(int timeoutMs);  // what has arrived within the time, as keys; false: none
    void waitForInputOrTick(double tickDeadline);
    void deliver(std::vector<TypedKey> keys);
    void send(const std::string& text);

    BreakSignals signals_;
    int input_;
    int output_;
    PlainTerminal terminal_;
    KeyDecoder decoder_;
    int escapeWaitedMs_ = 0;  // how long the game has waited with an Escape held
    std::deque<Key> keys_;
    bool inputEnded_ = false;
    bool waitingInVain_ = false;   // the game waits for a key, and none will ever come
    bool outputGone_ = false;      // nobody reads what we write
    double skippedTicks_ = 0;      // pauses that passed at once after the end of the input
    std::size_t sendingLine_ = 0;  // the line of the screen's log that is going out
    std::string sentPart_;         // what of that line has gone out
};

}  // namespace vellumore
