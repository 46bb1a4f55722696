// The recording's lines both ways, and the judging of a whole recording before a replay.
#include "flow/recording_format.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace vellumore {

namespace {

using Kind = RecordingEvent::Kind;

// One row ties a kind to its word in both directions: formatEvent writes the word and parseEvent
// looks it up, so the two cannot drift apart.
struct KindWord {
    Kind kind;
    std::string_view word;
    const char* name;  // what the game asked for, in the report of a replay that went astray
};

// KEY and NO_KEY share a name because both answer the same request, as do the pairs for loading
// and saving. A changed word would make recordings that hold the old one unreadable.
constexpr KindWord KIND_WORDS[] = {
    {Kind::KEY, "key", "a key"},
    {Kind::NO_KEY, "nokey", "a key"},
    {Kind::WAIT, "wait", "a wait"},
    {Kind::CLOCK, "clock", "the clock"},
    {Kind::ROLL, "roll", "the clock for a roll"},
    {Kind::BREAK, "break", "the break"},
    {Kind::LOAD, "load", "the saved game"},
    {Kind::LOAD_FAILED, "load-failed", "the saved game"},
    {Kind::SAVED, "saved", "a save"},
    {Kind::SAVE_FAILED, "save-failed", "a save"},
};

const KindWord& wordOf(Kind kind)
{
    for (const KindWord& entry : KIND_WORDS)
        if (entry.kind == kind) return entry;
    // A kind without a row would be written under the first row's word, so a new kind needs its
    // row in the table.
    return KIND_WORDS[0];
}

// A digit's place is its value. readHex searches the same list, so capital letters are refused.
constexpr char HEX_DIGITS[] = "0123456789abcdef";

// The fewest digits that read back as the same double: 17 always do.
std::string exactNumber(double value)
{
    char text[40];
    for (int digits = 15; digits <= 17; ++digits) {
        // Tries 15, 16, then 17 digits until the text reads back equal. 0.1 stops at once as
        // "0.1", while 0.1 + 0.2 needs all 17: 0.30000000000000004.
        std::snprintf(text, sizeof text, "%.*g", digits, value);
        if (std::strtod(text, nullptr) == value) break;
    }
    return text;
}

// A plain comparison holds for negative chars too, which std::isdigit must not be given.
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Digits from `at`, at least one; gives where they end.
std::optional<std::size_t> digitsFrom(std::string_view text, std::size_t at)
{
    const std::size_t start = at;
    while (at < text.size() && isDigit(text[at])) ++at;
    if (at == start) return std::nullopt;
    return at;
}

// A decimal number as exactNumber writes it: no blank, no "inf", no hexadecimal.
std::optional<double> readNumber(std::string_view text)
{
    // Follows "-1.5e+3" like this: the sign puts `at` at 1, the digits end at 2, those after the
    // point at 4, those of the exponent at 7, the text's length, and the value is -1500. Digits
    // are needed on both sides of a point, so "1." and ".5" are refused.
    std::size_t at = !text.empty() && text[0] == '-' ? 1 : 0;
    auto end = digitsFrom(text, at);
    if (!end) return std::nullopt;
    if (*end < text.size() && text[*end] == '.') end = digitsFrom(text, *end + 1);
    if (end && *end < text.size() && text[*end] == 'e') {
        at = *end + 1;
        if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
        end = digitsFrom(text, at);
    }
    if (!end || *end != text.size() || text.size() > 40) return std::nullopt;
    // strtod needs a closing zero, which a string_view does not promise, hence the copy.
    const double value = std::strtod(std::string(text).c_str(), nullptr);
    // "1e999" has the right form but overflows to infinity, and is refused here.
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<std::uint64_t> readWhole(std::string_view text, std::uint64_t largest)
{
    // The largest number of 19 digits is below 2^64, so the sum in the loop cannot overflow and
    // the limit may be checked after it.
    if (text.empty() || text.size() > 19) return std::nullopt;
    std::uint64_t value = 0;
    for (char c : text) {
        if (!isDigit(c)) return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    // Leading zeros are refused, "07" for one, so that each number has a single spelling; "0"
    // itself passes.
    if (value > largest || (text.size() > 1 && text[0] == '0')) return std::nullopt;
    return value;
}

// Two digits make a byte, the high one first: "4f" gives 4 * 16 + 15 = 79. An odd count of digits
// is refused, and no digits give no bytes.
std::optional<std::string> readHex(std::string_view text)
{
    if (text.size() % 2 != 0) return std::nullopt;
    std::string bytes;
    bytes.reserve(text.size() / 2);
    for (std::size_t at = 0; at < text.size(); at += 2) {
        int value = 0;
        for (char c : text.substr(at, 2)) {
            const auto digit = std::string_view(HEX_DIGITS).find(c);
            if (digit == std::string_view::npos) return std::nullopt;
            value = value * 16 + static_cast<int>(digit);
        }
        bytes += static_cast<char>(value);
    }
    return bytes;
}

// The words of a line, split at single blanks; an empty word (two blanks) is a fault.
std::optional<std::vector<std::string_view>> wordsOf(std::string_view line)
{
    // The words are views into the line and hold only as long as its text does.
    std::vector<std::string_view> words;
    for (;;) {
        const auto blank = line.find(' ');
        words.push_back(line.substr(0, blank));
        // The empty word also catches an empty line and a blank at either end. Three words are
        // enough for every event: its kind and at most two arguments.
        if (words.back().empty() || words.size() > 3) return std::nullopt;
        if (blank == std::string_view::npos) return words;
        line.remove_prefix(blank + 1);
    }
}

std::optional<RecordingEvent> readArguments(Kind kind, const std::vector<std::string_view>& args)
{
    RecordingEvent event;
    event.kind = kind;
    switch (kind) {
        case Kind::KEY: {
            // By the check below, "key 97" and "key 0 72" pass, while "key 0" lacks its second
            // code and "key 97 72" has one too many.
            if (args.empty() || args.size() > 2) return std::nullopt;
            for (std::string_view arg : args) {
                const auto code = readWhole(arg, 255);
                if (!code) return std::nullopt;
                event.key += static_cast<char>(*code);
            }
            // One character, or the character 0 and a scan code.
            if ((event.key.size() == 1) != (event.key[0] != '\0')) return std::nullopt;
            return event;
        }
        case Kind::WAIT:
        case Kind::CLOCK:
        case Kind::ROLL: {
            if (args.size() != 1) return std::nullopt;
            const auto ticks = readNumber(args[0]);
            // A wait cannot be negative, but a clock reading may be.
            if (!ticks || (kind == Kind::WAIT && *ticks < 0)) return std::nullopt;
            event.ticks = *ticks;
            return event;
        }
        case Kind::BREAK: {
            // A wrong count of arguments becomes an empty `quiet` too, so the one test below
            // covers both faults. The limit has 19 digits, just within what readWhole takes.
            const auto quiet =
                args.size() == 1 ? readWhole(args[0], UINT64_MAX / 10) : std::nullopt;
            if (!quiet) return std::nullopt;
            event.quiet = *quiet;
            return event;
        }
        case Kind::LOAD: {
            // A saved game of no bytes is a line of one word.
            if (args.size() > 1) return std::nullopt;
            // The optional keeps a saved game of no bytes apart from one whose digits cannot be
            // read.
            auto bytes = args.empty() ? std::optional<std::string>("") : readHex(args[0]);
            if (!bytes) return std::nullopt;
            event.bytes = std::move(*bytes);
            return event;
        }
        case Kind::LOAD_FAILED:
        case Kind::SAVE_FAILED: {
            if (args.size() != 2) return std::nullopt;
            const auto number = readWhole(args[0], 32767);
            const auto position = readWhole(args[1], 32767);
            if (!number || !position) return std::nullopt;
            event.errorNumber = static_cast<int>(*number);
            event.position = static_cast<int>(*position);
            return event;
        }
        case Kind::NO_KEY:
        case Kind::SAVED:
            if (!args.empty()) return std::nullopt;
            return event;
    }
    return std::nullopt;
}

}  // namespace

const char* eventName(Kind kind) { return wordOf(kind).name; }

// The reverse of parseEvent, without the line's end, which the caller adds. It checks nothing: an
// event whose fields break the rules of readArguments gives a line that will not be read back.
std::string formatEvent(const RecordingEvent& event)
{
    std::string line(wordOf(event.kind).word);
    switch (event.kind) {
        case Kind::KEY:
            // Without the cast, a byte of 200 would come out as -56 where char is signed, and
            // readWhole would refuse it.
            for (char c : event.key) line += ' ' + std::to_string(static_cast<unsigned char>(c));
            break;
        case Kind::WAIT:
        case Kind::CLOCK:
        case Kind::ROLL:
            line += ' ' + exactNumber(event.ticks);
            break;
        case Kind::BREAK:
            line += ' ' + std::to_string(event.quiet);
            break;
        case Kind::LOAD:
            // No blank is written when there are no bytes, since wordsOf refuses a line that ends
            // in one.
            if (!event.bytes.empty()) line += ' ';
            for (char c : event.bytes) {
                line += HEX_DIGITS[static_cast<unsigned char>(c) >> 4];
                line += HEX_DIGITS[static_cast<unsigned char>(c) & 15];
            }
            break;
        case Kind::LOAD_FAILED:
        case Kind::SAVE_FAILED:
            line += ' ' + std::to_string(event.errorNumber) + ' ' + std::to_string(event.position);
            break;
        case Kind::NO_KEY:
        case Kind::SAVED:
            break;
    }
    return line;
}

std::optional<RecordingEvent> parseEvent(std::string_view line)
{
    if (line.size() > RECORDING_LINE_LARGEST) return std::nullopt;
    auto words = wordsOf(line);
    if (!words) return std::nullopt;
    for (const KindWord& entry : KIND_WORDS) {
        if (entry.word != words->front()) continue;
        // What is left after the kind's word are its arguments.
        words->erase(words->begin());
        return readArguments(entry.kind, *words);
    }
    return std::nullopt;
}

std::optional<std::string> RecordingText::judge(std::string_view text)
{
    if (text.size() > RECORDING_LARGEST)
        return "is larger than a recording can be (" + std::to_string(RECORDING_LARGEST) +
               " bytes)";
    const auto firstEnd = text.find('\n');
    if (firstEnd == std::string_view::npos || text.substr(0, firstEnd) != RECORDING_HEADER) {
        // A first word equal to the header's marks a recording of another version; any other is no
        // recording at all.
        if (text.substr(0, text.find(' ')) ==
            RECORDING_HEADER.substr(0, RECORDING_HEADER.find(' ')))
            return "is a recording of another version, not '" + std::string(RECORDING_HEADER) + "'";
        return "is no recording: its first line is not '" + std::string(RECORDING_HEADER) + "'";
    }
    std::size_t line = 2;
    for (std::size_t at = firstEnd + 1; at < text.size(); ++line) {
        const auto end = text.find('\n', at);
        const std::size_t length = (end == std::string_view::npos ? text.size() : end) - at;
        // Stands before the test for a cut line, so even an unfinished last line may not exceed
        // the limit.
        if (length > RECORDING_LINE_LARGEST)
            return "has a line longer than a recording writes, line " + std::to_string(line);
        if (end == std::string_view::npos) break;  // cut short: replayed to the line before
        if (!parseEvent(text.substr(at, length)))
            return "is damaged: line " + std::to_string(line) + " is no event of a recording";
        at = end + 1;
    }
    return std::nullopt;
}

// Takes a text that judge has passed: the events start after the header, and whatever follows the
// last line end is left unread.
RecordingText::RecordingText(std::string text) : text_(std::move(text))
{
    next_ = text_.find('\n') + 1;
    const auto lastEnd = text_.rfind('\n');
    wholeEnd_ = lastEnd + 1;
    if (wholeEnd_ < text_.size()) {
        cutLine_ = 1;
        for (char c : text_) cutLine_ = *cutLine_ + (c == '\n' ? 1 : 0);
    }
    // Comes last, because readNext works from the positions set above.
    readNext();
}

void RecordingText::readNext()
{
    if (atEnd()) return;
    const auto end = text_.find('\n', next_);
    // value() throws on a line that is no event, which judge has ruled out beforehand. At the end,
    // nextEvent_ keeps the last event read.
    nextEvent_ = parseEvent(std::string_view(text_).substr(next_, end - next_)).value();
}

// To be called only while an event is left: with no line end ahead, find gives npos, and adding 1
// would wrap next_ round to 0, the header.
void RecordingText::advance()
{
    next_ = text_.find('\n', next_) + 1;
    ++line_;
    readNext();
}

}  // namespace vellumore
