// The game's only channel to the player and the clock: printing, keys, the yes/no answer, the
// edited line, pauses, random rolls, number text and the fatal error report.
#pragma once

#include <string>
#include <string_view>

#include "console/host.hpp"
#include "console/key_queue.hpp"
#include "console/line_editor.hpp"
#include "console/number_text.hpp"
#include "console/screen.hpp"

namespace vellumore {

// Keys read ahead of the game, as a keyboard buffer holds them. Input beyond it stays where it
// is (in the pipe, in the terminal) until the game takes keys: a long or endless input costs
// no memory, and the game plays as it reads.
inline constexpr std::size_t TYPE_AHEAD_MAX = 4096;
inline constexpr char INPUT_PROMPT = '>';
inline constexpr unsigned RANDOM_MULTIPLIER = 134775813u;

// Thrown by fatalRuntimeError after the report is on the screen; main catches it.
struct FatalError {
    int errorNumber;
    int position;
};
// Thrown when the break key was pressed or the input ended: the program ends quietly.
struct ProgramBreak {};

class Console {
public:
    explicit Console(Host& host) : host_(host) {}

    void printText(std::string_view text);
    void printNumber(float value) { printText(formatNumber(value)); }
    void endLine();
    void printLine(std::string_view text)
    {
        printText(text);
        endLine();
    }
    void setColors(int fg, int bg);
    void clearScreen();

    Key pollKey();
    Key waitKey();
    // Waits for exactly "y" or "n", ignoring every other key without a sign; echoes the answer,
    // ends the line and leaves one blank line. True for "y".
    bool askYesNo();
    std::string readLine();
    // Tab completes words at the line prompt from now on; without a completer it is typed.
    void setCompleter(WordCompleter completer) { editor_.setCompleter(std::move(completer)); }
    void pauseSeconds(int seconds);
    int rollRandom(int span);
    // The report of a run-time error on a line of its own, in light grey on black; the colours
    // stay so. A caller that plays on sets its own colours again.
    void printErrorReport(int errorNumber, int position);
    // The report, then the program ends: throws FatalError.
    [[noreturn]] void fatalRuntimeError(int errorNumber, int position);

    // Draw the screen now (the program is about to end, or to wait).
    void present();

    const Screen& screen() const { return screen_; }

private:
    void checkBreak();
    void gatherKeys();
    Key takeTypeAhead();
    std::string editLine();
    void echo(const LineEcho& echo);

    Host& host_;
    Screen screen_;
    KeyQueue typeAhead_;  // keys in arrival order, until a poll or a line takes them
    unsigned randomState_ = 0;
    LineEditor editor_;  // the line at the prompt, and the lines typed before it in this run
};

}  // namespace vellumore
