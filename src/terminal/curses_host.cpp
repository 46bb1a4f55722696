// The curses terminal: starting and restoring it, drawing changed cells, reading keys.
#include "terminal/curses_host.hpp"

#include <curses.h>
#include <fcntl.h>
#include <langinfo.h>
#include <sys/ioctl.h>
#include <term.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

#include "pcscreen/pc_charset.hpp"
#include "pcscreen/real_clock.hpp"
#include "posix/descriptors.hpp"
#include "terminal/editing_characters.hpp"
#include "terminal/start_failure.hpp"

namespace vellumore {

namespace {

constexpr int ESCAPE_DELAY_MS = 25;  // a lone Escape is a key of its own here, not a prefix

// Keys typed while the terminal is too small wait for it to grow, as many as a long line or
// two; a paste beyond that is lost, and said to be.
constexpr std::size_t KEYS_HELD_MAX = 1000;
constexpr int HELD_LOOK_MS = 250;

SCREEN* asScreen(void* terminal) { return static_cast<SCREEN*>(terminal); }

bool hasCapability(const char* name)
{
    const char* value = tigetstr(name);
    return value != nullptr && value != reinterpret_cast<char*>(-1) && *value != '\0';
}

// The terminal type is known and can place the cursor. Asked before newterm, which would
// print its own complaint and keep some memory for good when the type is unknown. On false,
// `error` is errno of the call that failed, or 0.
bool canShowFullScreen(int& error)
{
    int status = 0;
    errno = 0;
    if (setupterm(nullptr, STDOUT_FILENO, &status) != OK) {
        error = errno;
        return false;
    }
    const bool placesCursor = hasCapability("cup");
    del_curterm(cur_term);
    return placesCursor;
}

bool hasAlternateScreen() { return hasCapability("smcup"); }

std::string* collecting = nullptr;
int collect(int byte)
{
    collecting->push_back(static_cast<char>(byte));
    return byte;
}

// What endwin would send, worked out now for a crash that leaves no time to work it out.
std::string resetBytes()
{
    std::string bytes;
    collecting = &bytes;
    for (const char* name : {"sgr0", "cnorm", "rmkx", "rmcup"})
        if (hasCapability(name)) tputs(tigetstr(name), 1, collect);
    collecting = nullptr;
    return bytes;
}

// The terminal's scroll region as its lines 1 to `height`, the cursor kept where it stands;
// nothing for a terminal without a region or without a way to keep the cursor's place.
std::string scrollRegionBytes(int height)
{
    if (!hasCapability("csr") || !hasCapability("sc") || !hasCapability("rc")) return {};
    std::string bytes;
    collecting = &bytes;
    tputs(tigetstr("sc"), 1, collect);
    tputs(tiparm(tigetstr("csr"), 0, height - 1), 1, collect);
    tputs(tigetstr("rc"), 1, collect);
    collecting = nullptr;
    return bytes;
}

// A stop (SIGTSTP: the suspend key, or kill -TSTP) is ncurses' to see to: it gives the
// terminal back, stops, and takes it again, scroll region and all. Before it, the shell is given
// the terminal's whole height to scroll in, which ncurses would leave at the game's 25 lines:
// the bytes for it are kept here, where the handler may reach them without a lock.
struct sigaction cursesStop {};
int stopRegionFd = -1;
char stopRegion[64];
volatile std::sig_atomic_t stopRegionLength = 0;

extern "C" void onStop(int signal)
{
    const int savedErrno = errno;
    if (stopRegionFd >= 0 && stopRegionLength > 0) [[maybe_unused]]
        const auto written =
            write(stopRegionFd, stopRegion, static_cast<std::size_t>(stopRegionLength));
    errno = savedErrno;
    cursesStop.sa_handler(signal);  // which stops, and returns once the game goes on
}

void keepStopRegion(const std::string& bytes)
{
    stopRegionLength = 0;
    if (bytes.size() > sizeof stopRegion) return;
    std::copy(bytes.begin(), bytes.end(), stopRegion);
    stopRegionLength = static_cast<std::sig_atomic_t>(bytes.size());
}

// Only where ncurses took SIGTSTP (it leaves one the shell ignores alone).
void wrapCursesStop(int fd)
{
    struct sigaction current {};
    sigaction(SIGTSTP, nullptr, &current);
    if ((current.sa_flags & SA_SIGINFO) != 0 || current.sa_handler == SIG_DFL ||
        current.sa_handler == SIG_IGN)
        return;
    cursesStop = current;
    stopRegionFd = fd;
    struct sigaction wrapped = current;
    wrapped.sa_handler = onStop;
    sigaction(SIGTSTP, &wrapped, nullptr);
}

void unwrapCursesStop()
{
    if (stopRegionFd < 0) return;
    sigaction(SIGTSTP, &cursesStop, nullptr);
    stopRegionFd = -1;
}

}  // namespace

CursesHost::CursesHost()
{
    std::setlocale(LC_CTYPE, "");
    unicode_ = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
    keys_ = CursesKeyDecoder{unicode_, terminalEditingCharacters(STDIN_FILENO)};
    // The size is the terminal's own, asked of it at the start and after every change
    // (followSize): ncurses starts at the size of the terminal's description, not at LINES
    // and COLUMNS, which a shell may have left long out of date in the environment, nor at
    // the terminal's own, which may be vast.
    use_env(FALSE);
    haveShellModes_ = tcgetattr(STDOUT_FILENO, &shellModes_) == 0;
    int error = 0;
    SCREEN* terminal = nullptr;
    if (canShowFullScreen(error) && openOutput(error)) {
        errno = 0;
        terminal = newterm(nullptr, output_, stdin);
        error = errno;
    }
    if (terminal == nullptr) {
        closeOutput();
        throw std::runtime_error(startFailureReport(error, descriptorFree(), std::getenv("TERM")));
    }
    terminal_ = terminal;
    try {
        start();
    } catch (...) {
        // No destructor runs for a host that never was: the terminal is given back here, and
        // the failure goes on as it came; out of memory, the game's end names it so.
        endwin();
        delscreen(terminal);
        closeOutput();
        throw;
    }
}

// ncurses writes to a descriptor of its own on the terminal, which a break signal may take
// from it while it waits for a terminal that nobody reads (and it would try again for
// good); the game keeps standard output to give the terminal back on.
bool CursesHost::openOutput(int& error)
{
    errno = 0;
    outputFd_ = fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    if (outputFd_ >= 0) output_ = fdopen(outputFd_, "w");
    if (output_ != nullptr) return true;
    error = errno;
    if (outputFd_ >= 0) close(outputFd_);
    outputFd_ = -1;
    return false;
}

void CursesHost::closeOutput()
{
    if (output_ != nullptr) std::fclose(output_);
    output_ = nullptr;
    outputFd_ = -1;
}

// The terminal's size as it says it is now; ncurses is told no more of it than the game
// draws, and so holds no more cells than that, however large a window grows.
void CursesHost::followSize()
{
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
        lines_ = size.ws_row;
        columns_ = size.ws_col;
    } else {
        lines_ = LINES;
        columns_ = COLS;
    }
    resize_term(std::min(lines_, SCREEN_LINES), std::min(columns_, SCREEN_COLUMNS));
    shellRegionBytes_ = scrollRegionBytes(lines_);
    keepStopRegion(shellRegionBytes_);
}

// What the screen's signals left to do: after a stop from outside the modes and the whole
// screen again, after a change of size the whole screen at the new size.
void CursesHost::lookAround()
{
    const bool back = ScreenSignals::continued();
    const bool resized = ScreenSignals::resized();
    if (back) reset_prog_mode();
    if (!back && !resized) return;
    followSize();
    redraw();
}

void CursesHost::update()
{
    const BreakSignals::Waiting waiting(outputFd_);
    refresh();
    if (waiting.cut()) cut_ = true;
}

void CursesHost::start()
{
    set_escdelay(ESCAPE_DELAY_MS);  // after newterm, which sets its own (measured: 1 second)
    // Raw, not cbreak: Ctrl+C comes in as a key and is the break key, and no key of the
    // keyboard can stop or kill the program behind the terminal's back.
    raw();
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    defineCursorKeyForms();
    meta(stdscr, TRUE);
    idlok(stdscr, TRUE);  // a scroll of the text costs one line, not a whole screen
    scrollok(stdscr, FALSE);
    followSize();
    // After the bytes endwin would send, the whole height as the scroll region, at the size
    // of the start (a terminal limits a region to its height).
    resetBytes_ = resetBytes() + shellRegionBytes_;
    if (haveShellModes_) crash_.arm(STDOUT_FILENO, resetBytes_, shellModes_);
    palette_.start();
    redraw();
    // newterm set the scroll region to the size in the terminal's description (24 lines for
    // most), which ncurses then takes for the whole of its screen: a scroll of the text would
    // leave the bottom line behind. The region is set to the size ncurses draws, after its
    // first drawing has sent what newterm left to send.
    if (!writeAll(outputFd_, scrollRegionBytes(LINES)) && errno == EINTR) cut_ = true;
    wrapCursesStop(STDOUT_FILENO);
}

CursesHost::~CursesHost()
{
    unwrapCursesStop();
    crash_.disarm();
    const bool alternate = hasAlternateScreen();
    {
        const BreakSignals::Waiting waiting(outputFd_);
        endwin();
        if (waiting.cut()) cut_ = true;
    }
    if (cut_) {
        // ncurses could not give the terminal back: its modes, at once, and what of the
        // bytes that end the full screen it takes within the time left.
        if (haveShellModes_) tcsetattr(STDOUT_FILENO, TCSANOW, &shellModes_);
        writeAll(STDOUT_FILENO, resetBytes_);
    }
    // ncurses leaves its own scroll region behind (the game's 25 lines): the shell gets the
    // terminal's whole height back.
    writeAll(STDOUT_FILENO, shellRegionBytes_);
    // Leaving the alternate screen wiped the game's last screen: it is written out again, so
    // the player can still read it, and the prompt comes below it in the terminal's colours.
    if (presented_) {
        bool shown = false;
        if (alternate) {
            try {
                writeAll(STDOUT_FILENO, screenAsText(model_, palette_.depth(), unicode_));
                shown = true;
            } catch (...) {
                // No memory to lay the screen out in: the prompt still comes on a line of its
                // own in the terminal's colours, and the game still ends as it means to.
            }
        }
        if (!shown)
            writeAll(STDOUT_FILENO, palette_.depth() == ColorDepth::NONE ? "\r\n" : "\x1b[0m\r\n");
    }
    delscreen(asScreen(terminal_));
    closeOutput();
}

bool CursesHost::fits() const { return lines_ >= SCREEN_LINES && columns_ >= SCREEN_COLUMNS; }

void CursesHost::present(const Screen& screen)
{
    model_ = ScreenImage::of(screen);
    presented_ = true;
    lookAround();
    if (fits()) draw();
}

void CursesHost::draw()
{
    for (int line = 1; line <= SCREEN_LINES; ++line) {
        for (int column = 1; column <= SCREEN_COLUMNS; ++column) {
            const Cell& cell = model_.at(line, column);
            if (drawnValid_ && drawn_.at(line, column) == cell) continue;
            const CursesPalette::Look look = palette_.lookFor(cell.fg, cell.bg);
            const wchar_t glyph[2] = {
                static_cast<wchar_t>(unicode_ ? pcGlyph(cell.ch) : asciiGlyph(cell.ch)), L'\0'};
            cchar_t drawnCell;
            setcchar(&drawnCell, glyph, static_cast<attr_t>(look.attributes), look.pair, nullptr);
            mvadd_wch(line - 1, column - 1, &drawnCell);
        }
    }
    const CursorPlace cursor = shownCursor(model_);
    move(cursor.line - 1, cursor.column - 1);
    update();
    drawn_ = model_;
    drawnValid_ = true;
}

void CursesHost::redraw()
{
    clear();  // and the next refresh paints the whole terminal
    drawnValid_ = false;
    if (!fits()) {
        showSizeMessage();
        return;
    }
    if (presented_) {
        draw();
    } else {
        update();
    }
}

void CursesHost::showSizeMessage()
{
    const std::string message = "Please make the terminal at least " +
                                std::to_string(SCREEN_COLUMNS) + "x" +
                                std::to_string(SCREEN_LINES) + " (now " + std::to_string(columns_) +
                                "x" + std::to_string(lines_) + ").";
    mvaddstr(0, 0, message.c_str());
    if (!pending_.empty()) {
        const std::string note = keysLost_ ? "The first " + std::to_string(KEYS_HELD_MAX) +
                                                 " keys wait; the rest are lost."
                                           : "The keys typed meanwhile wait until then.";
        mvaddstr(getcury(stdscr) + 1, 0, note.c_str());  // below the message, however it wrapped
    }
    update();
}

bool CursesHost::readOneKey()
{
    lookAround();
    timeout(0);
    // Byte by byte rather than get_wch, which takes a byte that can begin no character for
    // the start of a long one and swallows the keys after it.
    int code = ERR;
    {
        const BreakSignals::Waiting waiting(outputFd_);  // ncurses may draw before it reads
        code = getch();
        if (waiting.cut()) cut_ = true;
    }
    if (code == ERR) return false;
    CursesInput input = keys_.decode(code);
    switch (input.kind) {
        case CursesInput::Kind::KEY:
            hold(std::move(input.key));
            break;
        case CursesInput::Kind::BREAK:
            BreakSignals::raise();
            break;
        case CursesInput::Kind::RESIZE:
        case CursesInput::Kind::REDRAW:
            redraw();
            break;
        case CursesInput::Kind::SUSPEND:
            suspend();
            break;
        case CursesInput::Kind::NOTHING:
            break;
    }
    return true;
}

// The suspend key stops the game as a stop from outside does (onStop), and the game draws
// itself anew once it goes on.
void CursesHost::suspend()
{
    raise(SIGTSTP);
    lookAround();
}

void CursesHost::hold(Key key)
{
    if (fits()) {
        pending_.push_back(std::move(key));
        return;
    }
    // Typed while the game cannot be seen: the key waits for it, and the message says so.
    const bool noteChanges = pending_.empty() || (pending_.size() >= KEYS_HELD_MAX && !keysLost_);
    if (pending_.size() < KEYS_HELD_MAX) {
        pending_.push_back(std::move(key));
    } else {
        keysLost_ = true;
    }
    if (noteChanges) showSizeMessage();
}

std::optional<Key> CursesHost::takeKey()
{
    while (pending_.empty() && readOneKey()) {
    }
    // Nothing runs that the player cannot see: while the terminal is too small, the game
    // gets no key (and waits in waitForKeyOrTick until the terminal is large enough).
    if (pending_.empty() || !fits()) return std::nullopt;
    keysLost_ = false;
    Key key = std::move(pending_.front());
    pending_.pop_front();
    return key;
}

void CursesHost::waitForKeyOrTick(double tickDeadline)
{
    for (;;) {
        lookAround();
        // Whatever curses holds already is read first: the poll below sees only the terminal.
        // While the game is held, everything is read, so that a change of size is seen.
        while ((pending_.empty() || !fits()) && !BreakSignals::raised() && readOneKey()) {
        }
        if (BreakSignals::raised()) return;
        // Held: no deadline of the game's counts until the player can see it again. The
        // change of size is looked for now and then too.
        const bool held = !fits();
        if (!held && !pending_.empty()) return;
        const int timeoutMs =
            held ? HELD_LOOK_MS : millisecondsUntil(tickDeadline, ticksSinceMidnight());
        if (waitForInput(STDIN_FILENO, signals_.wakeFd(), timeoutMs).inputGone)
            BreakSignals::raise();  // the terminal has gone: no key will ever come
        // A change of size wakes the poll too; the next look around follows it.
        if (!held) return;
    }
}

void CursesHost::waitForTick(double tickDeadline)
{
    // The keys wait in the terminal; only a signal or the clock ends this wait.
    lookAround();
    if (BreakSignals::raised()) return;
    waitForInput(-1, signals_.wakeFd(), millisecondsUntil(tickDeadline, ticksSinceMidnight()));
}

void CursesHost::waitWatched(double tickDeadline)
{
    // The keys are read while none waits, so that the break key ends a replay's long pause;
    // a key that waits for the game ends no more of them.
    if (pending_.empty())
        waitForKeyOrTick(tickDeadline);
    else
        waitForTick(tickDeadline);
}

double CursesHost::ticksSinceMidnight() { return realTicksSinceMidnight(); }

bool CursesHost::breakRequested() { return BreakSignals::raised(); }

}  // namespace vellumore
