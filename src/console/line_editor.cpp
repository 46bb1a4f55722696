// The edited line: typing, erasing, recalling and completing, as keys and echoes.
#include "console/line_editor.hpp"

#include <algorithm>
#include <optional>

namespace vellumore {

namespace {
constexpr char BACKSPACE = '\x08';
constexpr char ESCAPE = '\x1b';
constexpr char TAB = '\t';
}  // namespace

void LineHistory::add(std::string_view line)
{
    if (line.empty() || (size() > 0 && (*this)[size() - 1] == line)) return;
    if (lines_.size() < KEPT) {
        lines_.emplace_back(line);
        return;
    }
    lines_[oldest_].assign(line);
    oldest_ = (oldest_ + 1) % KEPT;
}

void LineEditor::begin()
{
    typed_.clear();
    browsing_ = false;
}

std::string LineEditor::finish()
{
    history_.add(typed_);
    return std::move(typed_);
}

// The typed text goes, and the new one is taken as if typed, as far as the line allows.
LineEcho LineEditor::replaceTyped(std::string_view with)
{
    LineEcho echo{typed_.size(), {}};
    typed_.clear();
    echo.text = type(with).text;
    return echo;
}

// As if typed: past the last allowed character nothing is taken or shown.
LineEcho LineEditor::type(std::string_view text)
{
    const std::string_view taken = text.substr(0, LINE_INPUT_MAX - typed_.size());
    typed_ += taken;
    return {0, std::string(taken)};
}

// The blanks at the end, and the word before them, as a terminal's word erase takes them.
LineEcho LineEditor::eraseWord()
{
    const std::size_t blanks = typed_.find_last_not_of(' ');
    const std::size_t wordStart =
        blanks == std::string::npos ? 0 : typed_.find_last_of(' ', blanks) + 1;  // npos + 1: 0
    const LineEcho echo{typed_.size() - wordStart, {}};
    typed_.erase(wordStart);
    return echo;
}

void LineEditor::recall(bool older, LineEcho& echo)
{
    if (!browsing_) {
        prefix_ = typed_;
        recalled_ = history_.size();
        browsing_ = true;
    }
    std::size_t at = recalled_;
    while (older ? at > 0 : at < history_.size()) {
        at = older ? at - 1 : at + 1;
        if (at < history_.size() && history_[at].starts_with(prefix_)) {
            recalled_ = at;
            echo = replaceTyped(history_[at]);
            return;
        }
    }
    if (!older) {
        recalled_ = history_.size();
        echo = replaceTyped(prefix_);
    }
}

// What Tab adds to the word at the end of the line: the rest of the one word that fits,
// or of the longest beginning that all fitting words share.
std::string LineEditor::completionOf() const
{
    const std::size_t wordStart = typed_.rfind(' ') + 1;  // 0 when there is no blank
    const std::string_view word = std::string_view(typed_).substr(wordStart);
    std::optional<std::string> shared;
    for (std::string& candidate : completer_(std::string_view(typed_).substr(0, wordStart))) {
        if (!candidate.starts_with(word)) continue;
        if (!shared) {
            shared = std::move(candidate);
            continue;
        }
        const auto differ =
            std::mismatch(shared->begin(), shared->end(), candidate.begin(), candidate.end());
        shared->erase(differ.first, shared->end());
    }
    return shared ? shared->substr(word.size()) : std::string{};
}

LineEcho LineEditor::press(const Key& key)
{
    LineEcho echo;
    if (key == specialKey(scan::UP)) {
        recall(true, echo);
        return echo;
    }
    if (key == specialKey(scan::DOWN)) {
        if (browsing_) recall(false, echo);
        return echo;
    }
    if (key == specialKey(scan::ALT_BACKSPACE)) {
        browsing_ = false;
        return eraseWord();
    }
    const bool erase = (key.size() == 1 && key[0] == BACKSPACE) || key == specialKey(scan::LEFT);
    if (!erase && key.size() != 1) return echo;  // the other keys without a character: nothing
    browsing_ = false;
    if (erase) {
        if (typed_.empty()) return echo;
        typed_.pop_back();
        return {1, {}};
    }
    if (key[0] == ESCAPE) return replaceTyped("");
    if (key[0] == TAB && completer_) return type(completionOf());
    return type(key);
}

}  // namespace vellumore
