// Printing, the keyboard, the edited line, pauses, rolls and the fatal report.
#include "console/console.hpp"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace vellumore {

namespace {

constexpr int ERROR_ILLEGAL_CALL = 5;
constexpr int PROGRAM_POSITION_CONSOLE = 2100;
constexpr char ENTER = '\r';
constexpr char BACKSPACE = '\x08';
constexpr char ESCAPE = '\x1b';
constexpr std::size_t HISTORY_KEPT = 500;  // lines for Up and Down; a long game forgets the oldest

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
    if (fg < 0 || fg > 15 || bg < 0 || bg > 7)
        fatalRuntimeError(ERROR_ILLEGAL_CALL, PROGRAM_POSITION_CONSOLE + 1);
    screen_.setColors(fg, bg);
}

void Console::clearScreen() { screen_.clear(); }

void Console::present() { host_.present(screen_); }

void Console::gatherKeys()
{
    while (auto key = host_.takeKey())
        typeAhead_.push_back(std::move(*key));
}

Key Console::takeTypeAhead()
{
    Key key = std::move(typeAhead_.front());
    typeAhead_.pop_front();
    return key;
}

Key Console::pollKey()
{
    checkBreak();
    gatherKeys();
    return typeAhead_.empty() ? Key{} : takeTypeAhead();
}

Key Console::waitKey()
{
    for (;;) {
        Key key = pollKey();
        if (!key.empty()) return key;
        present();
        host_.waitForKeyOrTick(NO_DEADLINE);
    }
}

void Console::replaceTyped(std::string& typed, std::string_view with)
{
    while (!typed.empty()) {
        typed.pop_back();
        screen_.eraseBack();
    }
    typed = with.substr(0, LINE_INPUT_MAX);
    printText(typed);
}

std::string Console::editLine()
{
    std::string typed;
    // Up and Down walk through the earlier lines that begin with what was typed before.
    std::string prefix;
    std::size_t recalled = history_.size();
    bool browsing = false;
    auto recall = [&](bool older) {
        if (!browsing) {
            prefix = typed;
            recalled = history_.size();
            browsing = true;
        }
        std::size_t at = recalled;
        while (older ? at > 0 : at < history_.size()) {
            at = older ? at - 1 : at + 1;
            if (at < history_.size() && history_[at].starts_with(prefix)) {
                recalled = at;
                replaceTyped(typed, history_[at]);
                return;
            }
        }
        if (!older) {
            recalled = history_.size();
            replaceTyped(typed, prefix);
        }
    };

    for (;;) {
        const Key key = waitKey();
        if (key.size() == 1 && key[0] == ENTER) break;
        if ((key.size() == 1 && key[0] == BACKSPACE) || key == specialKey(scan::LEFT)) {
            browsing = false;
            if (typed.empty()) continue;
            typed.pop_back();
            screen_.eraseBack();
        } else if (key.size() == 1 && key[0] == ESCAPE) {
            browsing = false;
            replaceTyped(typed, "");
        } else if (key == specialKey(scan::UP)) {
            recall(true);
        } else if (key == specialKey(scan::DOWN)) {
            if (browsing) recall(false);
        } else if (key.size() == 1) {
            browsing = false;
            if (typed.size() >= LINE_INPUT_MAX) continue;
            typed += key;
            printText(key);
        }
    }
    if (!typed.empty() && (history_.empty() || history_.back() != typed)) history_.push_back(typed);
    if (history_.size() > HISTORY_KEPT) history_.erase(history_.begin());
    return typed;
}

std::string Console::readLine()
{
    printText(std::string_view(&INPUT_PROMPT, 1));
    const std::string typed = editLine();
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
        host_.waitForKeyOrTick(cutShort == NO_DEADLINE ? end : cutShort);
    }
}

int Console::rollRandom(int span)
{
    // Seeded from the clock at every roll: seconds since midnight in whole ticks, as a float.
    const float seconds = static_cast<float>(std::floor(host_.ticksForRoll()) / TICKS_PER_SECOND);
    std::uint32_t bits = 0;  // TEMP: memcpy, as this libc++ has no bit_cast
    std::memcpy(&bits, &seconds, sizeof bits);
    randomState_ = bits * RANDOM_MULTIPLIER + 1u;
    // The fraction is taken in double precision: 31 bits, so it never rounds up to 1.
    const double r = static_cast<double>(randomState_ >> 1) / 2147483648.0;
    return static_cast<int>(std::floor(span * r));
}

void Console::printErrorReport(int errorNumber, int position)
{
    screen_.setColors(7, 0);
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
