// The line typed at the prompt: editing with Backspace, Left, Escape and Alt+Backspace (the
// last word), the lines typed earlier behind Up and Down, and Tab completion. It knows keys
// and text only; the console reads the keys and shows the echo it asks for.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "console/host.hpp"

namespace vellumore {

inline constexpr std::size_t LINE_INPUT_MAX = 255;

// Tab at the line prompt: given the line typed ahead of the word being completed, the
// words that may stand there, each followed by a blank when the line goes on after it.
using WordCompleter = std::function<std::vector<std::string>(std::string_view before)>;

// The lines typed in this run, oldest first, at most KEPT of them: a long game forgets the
// oldest. A ring, so that forgetting one costs nothing, and a kept line's storage is reused.
class LineHistory {
public:
    static constexpr std::size_t KEPT = 500;

    // Keeps the line as the latest, unless it is empty or the latest already.
    void add(std::string_view line);
    std::size_t size() const { return lines_.size(); }
    // 0 is the oldest kept line.
    const std::string& operator[](std::size_t index) const
    {
        return lines_[(oldest_ + index) % lines_.size()];
    }

private:
    std::vector<std::string> lines_;  // grows to KEPT, then each new line takes the oldest's place
    std::size_t oldest_ = 0;
};

// What the screen must do after a key: erase so many typed characters from the end, then
// echo the text, character by character as typing does.
struct LineEcho {
    std::size_t erase = 0;
    std::string text;
};

class LineEditor {
public:
    // Tab completes words from now on; without a completer it is typed.
    void setCompleter(WordCompleter completer) { completer_ = std::move(completer); }

    // A new line begins: nothing typed.
    void begin();
    // One key: the line changes, and the echo says how the screen follows. Enter is not a
    // key of the line: the console ends the line with finish().
    LineEcho press(const Key& key);
    // The line as typed, now the latest of the history.
    std::string finish();

    const std::string& typed() const { return typed_; }

private:
    LineEcho replaceTyped(std::string_view with);
    LineEcho type(std::string_view text);
    LineEcho eraseWord();
    void recall(bool older, LineEcho& echo);
    std::string completionOf() const;

    std::string typed_;
    LineHistory history_;
    WordCompleter completer_;
    // Up and Down walk through the earlier lines that begin with what was typed before.
    std::string prefix_;
    std::size_t recalled_ = 0;
    bool browsing_ = false;
};

}  // namespace vellumore
