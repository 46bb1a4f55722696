// A private tmux server driven through its command line, and the SGR codes it captures.
#include "tmux_pane.hpp"

#include <unistd.h>

#include <atomic>
#include <sstream>
#include <thread>

#include "child_process.hpp"

namespace vellumore::e2e {

namespace {

// A pane object owns one tmux server and works by running the tmux command line once per request,
// taking the printed output as the answer. The constructor starts the server, the name in server_
// leads later calls to it, and the destructor kills it. Waiting is polling: a fresh capture is
// tested until it fits or the time is up. Coloured captures are meant for parseSgrScreen, which
// carries one pen through the text, lets SGR codes change it and copies it into the cells.
std::atomic<int> serverCount{0};

// A missing number counts as 0, as SGR has it: "1;;31" gives 1, 0, 31, and an empty text gives a
// single 0, so that a bare ESC[m resets the pen.
std::vector<int> sgrParameters(const std::string& text)
{
    std::vector<int> numbers;
    std::stringstream parts(text);
    std::string part;
    while (std::getline(parts, part, ';')) numbers.push_back(part.empty() ? 0 : std::stoi(part));
    if (numbers.empty()) numbers.push_back(0);
    return numbers;
}

void applySgr(ShownCell& pen, const std::vector<int>& codes)
{
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const int code = codes[i];
        if (code == 0) {
            pen = ShownCell{};
        } else if (code == 1) {
            pen.bold = true;
        } else if (code == 22) {
            pen.bold = false;
        } else if (code >= 30 && code <= 37) {
            pen.fg = code - 30;
        } else if (code == 39) {
            pen.fg = -1;
        } else if (code >= 40 && code <= 47) {
            pen.bg = code - 40;
        } else if (code == 49) {
            pen.bg = -1;
        } else if (code >= 90 && code <= 97) {
            pen.fg = code - 90 + 8;
        } else if (code >= 100 && code <= 107) {
            pen.bg = code - 100 + 8;
        } else if ((code == 38 || code == 48) && i + 2 < codes.size() && codes[i + 1] == 5) {
            (code == 38 ? pen.fg : pen.bg) = codes[i + 2];
            // Steps over the 5 and the colour number, which would otherwise be read as codes of
            // their own: in 38;5;1 the 1 would turn on bold.
            i += 2;
        }
    }
}

}  // namespace

bool TmuxPane::available() { return !runToEnd({"tmux", "-V"}).empty(); }

// The process id keeps apart test processes that run side by side, and the counter the panes
// within one process.
TmuxPane::TmuxPane(const std::string& command, int width, int height)
    : server_("vellumore-e2e-" + std::to_string(getpid()) + "-" + std::to_string(serverCount++))
{
    // The ";" argument separates two tmux commands in one call. Were the option set by a second
    // call, a command that ends at once could take its pane, and the server with it, before
    // remain-on-exit was on.
    tmux({"new-session", "-d", "-x", std::to_string(width), "-y", std::to_string(height), command,
          ";", "set-option", "-g", "remain-on-exit", "on"});
}

TmuxPane::~TmuxPane() { tmux({"kill-server"}); }

std::string TmuxPane::tmux(const std::vector<std::string>& arguments) const
{
    // Options for tmux itself must stand before the command. The empty configuration keeps the
    // user's own settings out of the tests.
    std::vector<std::string> argv{"tmux", "-u", "-L", server_, "-f", "/dev/null"};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return runToEnd(argv, ".", {"TMUX"});  // a server of its own, also when run inside tmux
}

void TmuxPane::sendKeys(const std::vector<std::string>& keys)
{
    std::vector<std::string> arguments{"send-keys"};
    arguments.insert(arguments.end(), keys.begin(), keys.end());
    tmux(arguments);
}

// With -l tmux looks up no key names, so "Enter" arrives as five letters.
void TmuxPane::type(const std::string& text) { tmux({"send-keys", "-l", text}); }

void TmuxPane::resize(int width, int height)
{
    tmux({"resize-window", "-x", std::to_string(width), "-y", std::to_string(height)});
}

std::string TmuxPane::text() const { return tmux({"capture-pane", "-p"}); }

std::string TmuxPane::everything() const { return tmux({"capture-pane", "-p", "-S", "-"}); }

std::string TmuxPane::cursor() const
{
    const std::string place = tmux({"display-message", "-p", "#{cursor_x} #{cursor_y}"});
    int x = 0;
    int y = 0;
    // tmux counts from 0, so "0 24" becomes "1,25". Output without numbers leaves both at 0 and
    // gives "1,1".
    std::istringstream(place) >> x >> y;
    return std::to_string(x + 1) + "," + std::to_string(y + 1);
}

std::string TmuxPane::format(const std::string& text) const
{
    std::string filled = tmux({"display-message", "-p", text});
    if (!filled.empty() && filled.back() == '\n') filled.pop_back();
    return filled;
}

// -N keeps the blanks at the end of a line, which show when they have a background colour.
std::string TmuxPane::withColours() const { return tmux({"capture-pane", "-p", "-e", "-N"}); }

bool TmuxPane::waitUntil(const std::function<bool(const std::string&)>& holds,
                         std::chrono::milliseconds limit,
                         std::string (TmuxPane::*capture)() const) const
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        if (holds((this->*capture)())) return true;
        // The time is looked at only after a capture has failed, so even a limit of zero gets one
        // try.
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(30ms);
    }
}

bool TmuxPane::waitForText(const std::string& needle, std::chrono::milliseconds limit) const
{
    return waitUntil(
        [&](const std::string& screen) { return screen.find(needle) != std::string::npos; }, limit);
}

bool TmuxPane::waitForHistory(const std::string& needle, std::chrono::milliseconds limit) const
{
    return waitUntil([&](const std::string& all) { return all.find(needle) != std::string::npos; },
                     limit, &TmuxPane::everything);
}

std::vector<std::vector<ShownCell>> parseSgrScreen(const std::string& screen)
{
    std::vector<std::vector<ShownCell>> lines(1);
    ShownCell pen;  // tmux sets colours only where they change, also across lines
    for (std::size_t i = 0; i < screen.size();) {
        if (screen[i] == '\n') {
            lines.emplace_back();
            ++i;
            continue;
        }
        if (screen[i] == '\x1b' && i + 1 < screen.size() && screen[i + 1] == '[') {
            const auto end = screen.find_first_of("ABCDEFGHJKSTfmhlsu", i + 2);
            if (end == std::string::npos) break;
            // In "\x1b[1;31mA" the m is at 6, so the four characters from 2 on, "1;31", go to the
            // pen, and A is read next.
            if (screen[end] == 'm') applySgr(pen, sgrParameters(screen.substr(i + 2, end - i - 2)));
            i = end + 1;
            continue;
        }
        std::size_t length = 1;  // a whole UTF-8 character is one glyph
        while (i + length < screen.size() &&
               (static_cast<unsigned char>(screen[i + length]) & 0xC0) == 0x80)
            ++length;
        ShownCell cell = pen;
        cell.glyph = screen.substr(i, length);
        lines.back().push_back(cell);
        i += length;
    }
    // A newline opens the next line at once, so a capture that ends in one leaves an empty line
    // too many.
    if (lines.back().empty()) lines.pop_back();
    return lines;
}

std::vector<std::string> splitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::stringstream stream(text);
    std::string line;
    while (std::getline(stream, line)) lines.push_back(line);
    return lines;
}

}  // namespace vellumore::e2e
