// Printing, the keyboard, the yes/no answer, the edited line, pauses, rolls and the fatal report.
#include "console/console.hpp"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "console/colors.hpp"

namespace vellumore {

namespace {

constexpr int ERROR_ILLEGAL_CALL = 5;
constexpr int PROGRAM_POSITION_CONSOLE = 2100;
constexpr char ENTER = '\r';

// The first item of a typed line: blanks, tabs and line feeds skipped; a quoted text up to
// its closing quote, or else everything up to the first comma.
std::string firstItem(const std::string& typed)
{
    const auto start = typed.find_first_not_of(" \t\n");
    if (start == std::string::npos) return {};
    if (typed[start] == '"') {
        const auto close = typed.find('"', start + 1);
        return typed.substr(start + 1,
                            close == std::string::npos ? std::string::npos : close - start - 1);
    }
    const auto comma = typed.find(',', start);
    return typed.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
}

// A number as a whole number with its sign column and no trailing blank.
std::string wholeNumber(int value)
{
    return (value < 0 ? "-" : " ") + std::to_string(std::abs(value));
}

}  // namespace

void Console::checkBreak()
{
    if (host_.breakRequested()) throw ProgramBreak{};
}

void Console::printText(std::string_view text)
{
    checkBreak();
    screen_.write(text);
}

void Console::endLine()
{
    checkBreak();
    screen_.endLine();
}

void Console::setColors(int fg, int bg)
{
    if (fg < 0 || fg >= PC_COLORS || bg < 0 || bg > 7)
        fatalRuntimeError(ERROR_ILLEGAL_CALL, PROGRAM_POSITION_CONSOLE + 1);
    screen_.setColors(fg, bg);
}

void Console::clearScreen() { screen_.clear(); }

void Console::present() { host_.present(screen_); }

void Console::gatherKeys()
{
    while (typeAhead_.size() < TYPE_AHEAD_MAX) {
        auto key = host_.takeKey();
        if (!key) return;
        typeAhead_.push(std::move(*key));
    }
}

Key Console::takeTypeAhead() { return typeAhead_.take(); }

Key Console::pollKey()
{
    checkBreak();
    if (typeAhead_.empty()) {
        // What the keys read so far brought out is shown before more are read: with input
        // that runs ahead of the game (a script, a paste), the game's answers still go out
        // as it plays, not only when it waits.
        present();
        gatherKeys();
    }
    return typeAhead_.empty() ? Key{} : takeTypeAhead();
}

Key Console::waitKey()
{
    if (host_.keyWanted(screen_)) typeAhead_.clear();
    for (;;) {
        Key key = pollKey();  // which presented the screen if no key was waiting
        if (!key.empty()) return key;
        host_.waitForKeyOrTick(NO_DEADLINE);
    }
}

bool Console::askYesNo()
{
    for (;;) {
        const Key key = waitKey();
        if (key == "y" || key == "n") {
            printText(key);
            endLine();
            endLine();
            return key == "y";
        }
    }
}

// Character by character, as typing does: the fit rule of printed texts would push a text
// that runs past column 80 onto a line of its own, away from the prompt.
void Console::echo(const LineEcho& echo)
{
    for (std::size_t erased = 0; erased < echo.erase; ++erased) screen_.eraseBack();
    for (const char& ch : echo.text) printText(std::string_view(&ch, 1));
}

std::string Console::editLine()
{
    editor_.begin();
    for (;;) {
        const Key key = waitKey();
        if (key.size() == 1 && key[0] == ENTER) break;
        echo(editor_.press(key));
    }
    return editor_.finish();
}

std::string Console::readLine()
{
    printText(std::string_view(&INPUT_PROMPT, 1));
    present();  // the answer to the last line goes out, even when the next is typed already
    const std::string typed = editLine();
    host_.lineEntered(screen_);
    endLine();
    return firstItem(typed);
}

void Console::pauseSeconds(int seconds)
{
    if (seconds < 0 || seconds > 86400)
        fatalRuntimeError(ERROR_ILLEGAL_CALL, PROGRAM_POSITION_CONSOLE + 2);
    const auto ticks = static_cast<long>(std::lround(seconds * TICKS_PER_SECOND));
    gatherKeys();  // keys pressed before the pause began do not shorten it
    const std::size_t waitingBefore = typeAhead_.size();
    present();

    const double start = std::floor(host_.ticksSinceMidnight());
    const double end = start + static_cast<double>(ticks);
    double cutShort = NO_DEADLINE;  // the tick boundary after a key pressed during the pause
    for (;;) {
        checkBreak();
        const double now = host_.ticksSinceMidnight();
        if (ticksUntil(end, now) <= 0 || ticksUntil(cutShort, now) <= 0) return;
        gatherKeys();
        if (cutShort == NO_DEADLINE && typeAhead_.size() > waitingBefore) {
            cutShort = std::floor(now) + 1;
            continue;
        }
        const double deadline = cutShort == NO_DEADLINE ? end : cutShort;
        if (typeAhead_.size() >= TYPE_AHEAD_MAX)
            host_.waitForTick(deadline);
        else
            host_.waitForKeyOrTick(deadline);
    }
}

int Console::rollRandom(int span)
{
    // Seeded from the clock at every roll: seconds since midnight in whole ticks, as a float.
    const float seconds = static_cast<float>(std::floor(host_.ticksForRoll()) / TICKS_PER_SECOND);
    std::uint32_t bits = 0;
    static_assert(sizeof bits == sizeof seconds);
    std::memcpy(&bits, &seconds, sizeof bits);
    randomState_ = bits * RANDOM_MULTIPLIER + 1u;
    // The fraction is taken in double precision: 31 bits, so it never rounds up to 1.
    const double r = static_cast<double>(randomState_ >> 1) / 2147483648.0;
    return static_cast<int>(std::floor(span * r));
}

void Console::printErrorReport(int errorNumber, int position)
{
    screen_.setColors(PLAIN_FOREGROUND, PLAIN_BACKGROUND);
    endLine();
    printText("Error");
    printText(wholeNumber(errorNumber));
    printText(" at pgm-ctr:");
    printText(wholeNumber(position));
}

void Console::fatalRuntimeError(int errorNumber, int position)
{
    printErrorReport(errorNumber, position);
    throw FatalError{errorNumber, position};
}

}  // namespace vellumore
