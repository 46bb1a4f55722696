// The one seam to the world outside: the terminal, the keyboard and the clock.
#pragma once

#include <optional>
#include <string>

namespace vellumore {

class Screen;

// A key as the game sees it: one character, or for a key that gives no character the
// character 0 followed by the key's PC scan code.
using Key = std::string;

inline constexpr double TICKS_PER_SECOND = 18.20648193359375;
inline constexpr double TICKS_PER_DAY = 86400.0 * TICKS_PER_SECOND;

// PC scan codes of the keys that give no character.
namespace scan {
inline constexpr char HOME = 71, UP = 72, PAGE_UP = 73, LEFT = 75, RIGHT = 77, END = 79, DOWN = 80,
                      PAGE_DOWN = 81, INSERT = 82, DELETE = 83, F1 = 59, F10 = 68;
inline constexpr char F11 = static_cast<char>(133), F12 = static_cast<char>(134);
// Alt+Backspace erases the last word at the prompt; a terminal's word erase (Ctrl+W) comes
// in as this key.
inline constexpr char ALT_BACKSPACE = 14;
}  // namespace scan

inline constexpr double NO_DEADLINE = 1e300;

// Ticks from `now` to `deadline`, both read on the clock that restarts at midnight: a
// deadline just past midnight may be given as a value beyond one day's ticks.
inline double ticksUntil(double deadline, double now)
{
    double delta = deadline - now;
    if (delta > TICKS_PER_DAY / 2) delta -= TICKS_PER_DAY;
    if (delta < -TICKS_PER_DAY / 2) delta += TICKS_PER_DAY;
    return delta;
}

inline Key specialKey(char scanCode) { return Key{'\0', scanCode}; }

class Host {
public:
    virtual ~Host() = default;
    // Draw what changed since the last call.
    virtual void present(const Screen& screen) = 0;
    // The oldest key that has arrived, if any; never blocks.
    virtual std::optional<Key> takeKey() = 0;
    // Block, without using the processor, until a key arrives or the clock reaches
    // `tickDeadline` (see ticksUntil; NO_DEADLINE waits for a key only). May return early,
    // e.g. on a signal; the caller looks at the clock again.
    virtual void waitForKeyOrTick(double tickDeadline) = 0;
    // Block until the clock reaches `tickDeadline`, whatever keys arrive meanwhile: the
    // type-ahead is full, so none of them could end the wait. May return early, as above.
    virtual void waitForTick(double tickDeadline) = 0;
    // Block until the clock reaches `tickDeadline` as it passes for someone watching, whatever
    // the input holds or has stopped holding: the pause of a replay. Keys that arrive wait for
    // the game. May return early, as above; the break key must still be seen.
    virtual void waitWatched(double tickDeadline) { waitForTick(tickDeadline); }
    // The clock: ticks since midnight, with a fraction.
    virtual double ticksSinceMidnight() = 0;
    // The clock as a random roll reads it. Only a test host makes this differ.
    virtual double ticksForRoll() { return ticksSinceMidnight(); }
    // The break key was pressed, or the input has ended: the program must stop.
    virtual bool breakRequested() = 0;

    // Where the player's commands begin and end, for a recording and a replay that steps by
    // them; other hosts ignore both. The game is about to wait for the player's next key (the
    // title's, an answer's, a key of a line), the screen as it stands. True: the keys the game
    // holds typed ahead are dropped (they were a replay's, which plays on live from here).
    virtual bool keyWanted(const Screen& /*screen*/) { return false; }
    // A line was entered at the prompt, a command of the player's: the screen shows it, before
    // its answer.
    virtual void lineEntered(const Screen& /*screen*/) {}
};

}  // namespace vellumore
