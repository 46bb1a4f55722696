// Plain lines on a terminal: keys one at a time, and taking back an echoed character as
// plain text can.
#pragma once

#include <termios.h>

#include <string>
#include <string_view>

#include "pcscreen/typed_key.hpp"
#include "terminal/crash_signals.hpp"

namespace vellumore {

// Where the plain host has a terminal: typing at it, or showing what it writes.
struct PlainTerminal {
    bool keyboard = false;        // the keys' escape sequences are read as the keys they stand for
    bool display = false;         // a taken-back character is erased where it stands
    EditingCharacters editing{};  // the keyboard's, read from its terminal at the start
};

// For as long as it lives the terminal sends each key as it is pressed, and echoes none:
// the game echoes what it takes. As in full screen, Ctrl+C comes in as a key, which the host
// reads as the break key, and no key of the keyboard can stop or kill the game behind the
// terminal's back. Stopped from outside (SIGTSTP), the game gives the terminal its modes back
// first; continued (SIGCONT, as by fg), it takes its own again, whatever the shell set
// meanwhile. Only one lives at a time.
class KeysOneAtATime {
public:
    explicit KeysOneAtATime(int terminalFd);  // throws std::runtime_error if it cannot
    ~KeysOneAtATime();
    KeysOneAtATime(const KeysOneAtATime&) = delete;
    KeysOneAtATime& operator=(const KeysOneAtATime&) = delete;

    // The game has gone on after a stop since the last ask: whatever the shell wrote
    // meanwhile stands below the game's last line. True once for each SIGCONT.
    static bool continued();

private:
    int fd_;
    termios saved_{};
    CrashSignals crash_;  // a crash, too, gives the terminal its modes back
};

// Erases on the terminal what of `sent` the line no longer begins with, a backspace, a
// blank and a backspace each, and appends the rest of the line, to `out`. False, and
// nothing appended, where it cannot be done so: what is to go stands on an earlier row of
// the terminal, where a backspace cannot reach.
bool appendTakeBack(std::string& out, std::string_view sent, std::string_view line, int displayFd);

}  // namespace vellumore
