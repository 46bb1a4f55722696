// The full-screen terminal: the screen model drawn with ncurses, keys, waits and the clock.
#pragma once

#include <termios.h>

#include <cstdio>
#include <deque>
#include <string>

#include "console/host.hpp"
#include "pcscreen/screen_image.hpp"
#include "posix/break_signals.hpp"
#include "terminal/crash_signals.hpp"
#include "terminal/curses_keys.hpp"
#include "terminal/curses_palette.hpp"
#include "terminal/screen_signals.hpp"

namespace vellumore {

// Takes over the terminal for as long as it lives; every way out through its destructor
// gives the terminal back as it was, with the game's last screen left readable in it.
class CursesHost final : public Host {
public:
    CursesHost();  // throws std::runtime_error when the terminal cannot be used
    ~CursesHost() override;
    CursesHost(const CursesHost&) = delete;
    CursesHost& operator=(const CursesHost&) = delete;

    void present(const Screen& screen) override;
    std::optional<Key> takeKey() override;
    void waitForKeyOrTick(double tickDeadline) override;
    void waitForTick(double tickDeadline) override;
    void waitWatched(double tickDeadline) override;
    double ticksSinceMidnight() override;
    bool breakRequested() override;

private:
    // The terminal's modes and the first screen, once curses runs; the shell's modes, when
    // known, are what a crash gives back.
    void start();
    bool openOutput(int& error);  // false, with errno in `error`, when there is none
    void closeOutput();
    void update();      // refresh, in a wait that a break can end
    bool readOneKey();  // false when no input is waiting
    void draw();
    void redraw();  // the whole terminal anew, after a change of its size or at Ctrl+L
    void suspend();
    void followSize();
    void lookAround();
    void showSizeMessage();
    void hold(Key key);  // a key read, kept for the game
    bool fits() const;

    BreakSignals signals_;  // before the terminal starts, so that ncurses keeps its hands off
    CrashSignals crash_;
    ScreenSignals screenSignals_;  // before the terminal starts, too
    bool unicode_ = false;
    termios shellModes_{};
    bool haveShellModes_ = false;
    std::string resetBytes_;        // what ends the full screen, worked out while curses runs
    std::string shellRegionBytes_;  // the whole terminal as the scroll region, at its size now
    int outputFd_ = -1;             // ncurses' own descriptor of the terminal
    FILE* output_ = nullptr;        // and its stream
    bool cut_ = false;              // a break took the descriptor while ncurses waited on it
    void* terminal_ = nullptr;      // the curses SCREEN
    CursesPalette palette_;
    ScreenImage model_;  // what the game presented last
    ScreenImage drawn_;  // what the terminal shows, while drawnValid_
    int lines_ = 0;      // the terminal's size, which ncurses is told only up to the game's
    int columns_ = 0;
    bool presented_ = false;
    bool drawnValid_ = false;
    CursesKeyDecoder keys_{false, {}};
    std::deque<Key> pending_;
    bool keysLost_ = false;  // keys typed while too small were more than could wait
};

}  // namespace vellumore
