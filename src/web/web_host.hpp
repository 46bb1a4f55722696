// The browser's host: the screen drawn in the page's terminal widget, keys from it, waits
// that give the page back its event loop, and the machine's clock.
#pragma once

#include "console/host.hpp"
#include "console/key_queue.hpp"
#include "pcscreen/key_decoder.hpp"
#include "pcscreen/screen_image.hpp"
#include "web/reading_lines.hpp"

namespace vellumore {

// Talks to the page through `Module.vellumoreTerminal`, which the page sets before the game
// starts: write(text) draws on the widget, takeInput() gives what the keys sent since the
// last call (or ""; the page holds at most TYPE_AHEAD_MAX characters of it, web/bridge.js),
// and waitForInput(ms) settles when input comes or after ms (-1: no end). The reading view,
// `Module.vellumoreReading` if the page sets it, is handed the log's new lines at each present.
//
// A run that first catches up with a recording without pauses (a kept game resumed) holds
// its presents: the widget and the reading view are handed only the last screen and every
// line since, at release(), so that thousands of turns cost one drawing.
//
// A replay that jumps to a command (a link to a moment, a step back, which starts the run
// over) holds the same way from startOver(): at the first wait there, the widget gets the
// screen of that command, and the reading view the game's lines up to it, the last turn
// said as a turn is.
class WebHost final : public Host {
public:
    void present(const Screen& screen) override;
    void hold() { held_ = true; }
    void release();
    void startOver();
    std::optional<Key> takeKey() override;
    void waitForKeyOrTick(double tickDeadline) override;
    void waitForTick(double tickDeadline) override;
    double ticksSinceMidnight() override;
    bool breakRequested() override;

private:
    void gatherInput();
    void show(const Screen& screen);

    bool held_ = false;
    bool jumped_ = false;                 // held for a jump: the reading view starts afresh
    const Screen* heldScreen_ = nullptr;  // the last screen presented while held
    ReadingUpdate heldLines_;             // the lines finished while held, and the current one

    ScreenImage shown_;  // what the widget shows, once shownValid_
    bool shownValid_ = false;
    ReadingLines reading_;
    // The page's keyboard edits as a terminal's usual settings have it: Backspace sends DEL,
    // Ctrl+U erases the line and Ctrl+W the last word (where the browser leaves Ctrl+W to
    // the page); a page has no stop.
    KeyDecoder decoder_{{.breakKey = true,
                         .escapeSequences = true,
                         .keyboard = EditingCharacters{
                             .erase = 0x7f, .kill = 0x15, .wordErase = 0x17, .suspend = 0}}};
    KeyQueue pending_;
    bool breakPressed_ = false;
};

}  // namespace vellumore
