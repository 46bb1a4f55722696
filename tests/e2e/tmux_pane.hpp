// One pane of a private tmux server: a real terminal that the tests type at and read.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace vellumore::e2e {

using namespace std::chrono_literals;

class TmuxPane {
public:
    static bool available();

    // Runs `command` (a shell command line) in a detached pane of width x height on a
    // server of its own. The pane stays after the command has ended, for reading.
    TmuxPane(const std::string& command, int width = 80, int height = 25);
    ~TmuxPane();
    TmuxPane(const TmuxPane&) = delete;
    TmuxPane& operator=(const TmuxPane&) = delete;

    void sendKeys(const std::vector<std::string>& keys);  // tmux key names: "Enter", "C-c"...
    void type(const std::string& text);                   // the characters as they are
    void resize(int width, int height);

    std::string text() const;         // the visible lines
    std::string everything() const;   // the scrolled-off history and the visible lines
    std::string withColours() const;  // the visible lines with SGR codes, see parseSgrScreen
    std::string cursor() const;       // "column,line" of the terminal's cursor, from 1
    std::string format(const std::string& text) const;  // tmux's #{...} variables filled in

    // Polls a capture (the visible text unless told otherwise) until `holds` is true for it
    // or the time is up.
    bool waitUntil(const std::function<bool(const std::string&)>& holds,
                   std::chrono::milliseconds limit = 10s,
                   std::string (TmuxPane::*capture)() const = &TmuxPane::text) const;
    bool waitForText(const std::string& needle, std::chrono::milliseconds limit = 10s) const;
    bool waitForHistory(const std::string& needle, std::chrono::milliseconds limit = 10s) const;

private:
    std::string tmux(const std::vector<std::string>& arguments) const;

    std::string server_;
};

// A cell of the screen as the terminal draws it: a glyph with its colours.
struct ShownCell {
    std::string glyph;  // UTF-8
    int fg = -1;        // -1 is the terminal's default; 8..15 the bright colours
    int bg = -1;
    bool bold = false;
    // The colour a PC shows: bold brightens the eight plain colours.
    int brightFg() const { return bold && fg >= 0 && fg < 8 ? fg + 8 : fg; }
};
// The lines of a capture with colours (TmuxPane::withColours), one cell per column; the
// blank end of a line may be left out.
std::vector<std::vector<ShownCell>> parseSgrScreen(const std::string& screen);

std::vector<std::string> splitLines(const std::string& text);

}  // namespace vellumore::e2e
